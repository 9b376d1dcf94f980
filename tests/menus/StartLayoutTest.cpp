// The start screen laid out from the display size, one layout unit per display pixel.
#include <gtest/gtest.h>

#include "menus/MenuTestApp.h"

namespace cin {
namespace {

// Checks the start screen's bars, buttons, captions and font sizes against a table with one row of
// figures per display size. The same comparison runs on an app opened at that size and on one
// resized to it, so both ways must give one layout. A third test checks that the canvas scale is
// 1, which is what lets the figures be read as display pixels.
struct Figures {
    int width, height;
    float topH, bottomH, side;
    float playY, shareX, rowY, rateX;
    float captionW, playCaptionW, captionH, playCaptionY;
    int shareFont, playFont, titleFont;
};

class StartLayoutTest : public ::testing::TestWithParam<Figures> {};

// A missing object ends only this helper, since ASSERT_NE returns from the function it stands in;
// the caller goes on to the next rectangle.
void expectRect(HeadlessApp& app, const std::string& name, Vec2 pos, Vec2 size) {
    Object* o = app.find(name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_NEAR(o->rect.localPosition.x, pos.x, 1e-3) << name;
    EXPECT_NEAR(o->rect.localPosition.y, pos.y, 1e-3) << name;
    EXPECT_NEAR(o->rect.size.x, size.x, 1e-3) << name;
    EXPECT_NEAR(o->rect.size.y, size.y, 1e-3) << name;
}

int fontOf(HeadlessApp& app, const std::string& name) {
    return app.find(name)->get<Text>()->fontSize;
}

void expectFigures(HeadlessApp& app, const Figures& f) {
    const float w = float(f.width);
    EXPECT_NEAR(app.find("topMG")->rect.size.x, w, 1e-3);
    EXPECT_NEAR(app.find("topMG")->rect.size.y, f.topH, 1e-3);
    EXPECT_NEAR(app.find("bottomImg")->rect.size.x, w, 1e-3);
    EXPECT_NEAR(app.find("bottomImg")->rect.size.y, f.bottomH, 1e-3);
    expectRect(app, "ShareButton", {f.shareX, f.rowY}, {f.side, f.side});
    expectRect(app, "PlayButton", {0, f.playY}, {f.side, f.side});
    expectRect(app, "RateButton", {f.rateX, f.rowY}, {f.side, f.side});
    expectRect(app, "ShareButtonCaption", {0, -f.captionH}, {f.captionW, f.captionH});
    expectRect(app, "PlayButtonCaption", {0, f.playCaptionY}, {f.playCaptionW, f.captionH});
    expectRect(app, "RateButtonCaption", {0, -f.captionH}, {f.captionW, f.captionH});
    EXPECT_EQ(fontOf(app, "ShareButtonCaption"), f.shareFont);
    EXPECT_EQ(fontOf(app, "RateButtonCaption"), f.shareFont);
    EXPECT_EQ(fontOf(app, "PlayButtonCaption"), f.playFont);
    EXPECT_EQ(fontOf(app, "Title"), f.titleFont);
}

TEST_P(StartLayoutTest, FollowsTheDisplaySize) {
    const Figures& f = GetParam();
    auto app = menutest::makeApp(f.width, f.height);
    app->load(1);
    expectFigures(*app, f);
}

// The same figures once a window opened wide is made this size.
TEST_P(StartLayoutTest, FollowsTheDisplaySizeAfterAResize) {
    const Figures& f = GetParam();
    auto app = menutest::makeApp(1280, 720);
    app->load(1);
    // Two frames pass in the wide window, so the resize meets a layout already in use.
    app->step(2);
    // No frame is stepped after this, so the new figures must show without one.
    app->world().setScreenSize(f.width, f.height);
    expectFigures(*app, f);
}

TEST_P(StartLayoutTest, OneLayoutUnitIsOneDisplayPixel) {
    const Figures& f = GetParam();
    auto app = menutest::makeApp(f.width, f.height);
    app->load(1);
    Object* canvas = app->find("Canvas");
    EXPECT_EQ(canvas->get<CanvasScaler>()->referenceResolution,
              (Vec2{float(f.width), float(f.height)}));
    EXPECT_FLOAT_EQ(canvas->get<Canvas>()->scaleFactor, 1);
    // The bars keep to the screen's edges.
    EXPECT_NEAR(app->find("topMG")->screen.apply({0, f.topH / 2}).y, 0, 1e-2);
    // Layout y grows upwards and screen y downwards: at 1080x1920 the bottom bar is 216 high, and
    // its point at -108 lands on screen y 1920.
    EXPECT_NEAR(app->find("bottomImg")->screen.apply({0, -f.bottomH / 2}).y, float(f.height), 1e-2);
}

// Both displays are 9:16, so the second row is two thirds of the first, such as 240 and 160. Fonts
// stay whole: 52 gives 34.67, listed as 35, and 92 gives 61.33, listed as 61.
INSTANTIATE_TEST_SUITE_P(
    Displays, StartLayoutTest,
    ::testing::Values(Figures{1080, 1920, 240, 216, 120, 110.4f, -352.5012f, 69.6f, 337.5f,
                              226.476f, 283.5f, 69.6f, -110.4f, 48, 52, 92},
                      Figures{720, 1280, 160, 144, 80, 73.6f, -235.0008f, 46.4f, 225, 150.984f, 189,
                              46.4f, -73.6f, 32, 35, 61}));

}  // namespace
}  // namespace cin
