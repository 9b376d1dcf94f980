// The round buttons of the level chooser's and the shop's top bars stay large enough to hit
// however short the window makes the phone's column.
#include <gtest/gtest.h>

#include <string>

#include "backends/headless/HeadlessApp.h"
#include "backends/headless/ScreenRects.h"

namespace cin {
namespace {

struct TopButtonCase {
    int w, h;
    int screen;
    const char* button;
};

const TopButtonCase kCases[] = {
    {1024, 576, 2, "HomeButton"}, {1024, 576, 2, "ShopButton"}, {1000, 420, 2, "HomeButton"},
    {1000, 420, 2, "ShopButton"}, {1024, 576, 4, "HomeButton"}, {540, 960, 2, "HomeButton"},
};

TEST(TopButtons, AreAtLeast44PixelsAcrossAndOnTheScreen) {
    for (const TopButtonCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " screen " +
                     std::to_string(c.screen) + " " + c.button);
        HeadlessOptions o;
        o.width = c.w;
        o.height = c.h;
        HeadlessApp app(std::move(o));
        app.load(c.screen);
        app.step(2);
        Object* b = app.find(c.button);
        ASSERT_TRUE(b);
        const ScreenRect r = screenRectOf(*b);
        EXPECT_GE(r.width, 44);
        EXPECT_GE(r.height, 44);
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right(), float(c.w));
        EXPECT_EQ(whyHidden(app.world(), *b), "");
    }
    // A window that gives the buttons room keeps them at their own size.
    HeadlessOptions o;
    o.width = 540;
    o.height = 960;
    HeadlessApp app(std::move(o));
    app.load(2);
    app.step(2);
    EXPECT_FLOAT_EQ(screenRectOf(*app.find("HomeButton")).width, 70);
}

}  // namespace
}  // namespace cin
