// The wallpaper behind every screen covers the window in its own shape: cropped in a wide or a
// tall window, never stretched, and again after the window changes shape.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "backends/headless/HeadlessApp.h"
#include "backends/headless/ScreenRects.h"
#include "platform/ui.h"

namespace cin {
namespace {

struct Window {
    int w, h;
};

void expectCovered(HeadlessApp& app, Window win) {
    Object* bg = app.find("Background");
    ASSERT_TRUE(bg);
    const Picture& pic = bg->get<Image>()->picture;
    ASSERT_TRUE(pic);
    const ScreenRect r = screenRectOf(*bg);
    EXPECT_LE(r.left, 0.5f);
    EXPECT_LE(r.top, 0.5f);
    EXPECT_GE(r.right(), float(win.w) - 0.5f);
    EXPECT_GE(r.bottom(), float(win.h) - 0.5f);
    // The picture's own shape: a circle in it stays a circle.
    EXPECT_NEAR(r.width / r.height, float(pic->width) / float(pic->height), 0.01f);
    // And no larger than covering needs: one side meets the window's.
    EXPECT_TRUE(std::abs(r.width - float(win.w)) < 1 || std::abs(r.height - float(win.h)) < 1);
}

TEST(WallpaperCover, EveryScreenIsCoveredInThePicturesShape) {
    for (Window win : {Window{540, 960}, Window{1280, 720}, Window{1000, 420}, Window{700, 700},
                       Window{1920, 1080}}) {
        for (int screen : {1, 2, 3, 4}) {
            for (int wallpaper : {0, 1, 20}) {
                SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h) + " screen " +
                             std::to_string(screen) + " wallpaper " + std::to_string(wallpaper));
                HeadlessOptions o;
                o.width = win.w;
                o.height = win.h;
                HeadlessApp app(std::move(o));
                app.prefs().setInt("PractiseLevels", 4);
                app.prefs().setString("LevelType", "8x8");
                if (wallpaper) app.prefs().setInt("toggleOn", wallpaper);
                app.load(screen);
                app.step(2);
                expectCovered(app, win);
            }
        }
    }
}

TEST(WallpaperCover, AResizedWindowIsCoveredAgain) {
    HeadlessOptions o;
    o.width = 540;
    o.height = 960;
    HeadlessApp app(std::move(o));
    app.prefs().setInt("toggleOn", 1);
    app.load(1);
    app.step(2);
    for (Window win : {Window{1280, 720}, Window{1000, 420}, Window{540, 960}}) {
        SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
        app.resize(win.w, win.h);
        app.step();
        expectCovered(app, win);
    }
}

}  // namespace
}  // namespace cin
