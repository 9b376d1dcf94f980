// The screen graph: controls and the back key on screens 1 to 4, the quit popup, the start
// screen's panels and addresses, and the button group's animation.
#include <gtest/gtest.h>

#include "menus/MenuTestApp.h"
#include "settings.h"

namespace cin {
namespace {

using menutest::makeApp;
using menutest::shown;

// Drives the screens with clicks and the Escape key and checks where the player ends up. A Move is
// one transition: load a screen, send one input, step a frame and compare the active screen. The
// other tests stay with the start screen and its quit popup, pages, panels and button group. The
// shop is reached from there only after the group has been opened, which takes a second input, so
// that path has its own test instead of a row.
struct Move {
    int from;
    const char* control;  // "back" for the back key
    int to;
};

class ScreenGraphTest : public ::testing::TestWithParam<Move> {};

TEST_P(ScreenGraphTest, LeadsToTheNextScreen) {
    const Move& m = GetParam();
    auto app = makeApp();
    app->load(m.from);
    ASSERT_EQ(app->world().activeScreen(), m.from);
    // The conversion to std::string matters: control is a char pointer, and comparing it with a
    // literal directly would compare addresses, not text.
    if (std::string(m.control) == "back")
        app->key(Key::Escape);
    else
        ASSERT_TRUE(app->click(m.control)) << m.control;
    app->step();
    EXPECT_EQ(app->world().activeScreen(), m.to) << m.from << " " << m.control;
    EXPECT_FALSE(app->world().quitRequested());
}

// There is no back row for screen 1, because Escape shows the quit popup there and the active
// screen stays the same.
INSTANTIATE_TEST_SUITE_P(Moves, ScreenGraphTest,
                         ::testing::Values(Move{1, "PlayButton", 2}, Move{2, "back", 1},
                                           Move{2, "HomeButton", 1}, Move{2, "ShopButton", 4},
                                           Move{2, "10x10", 3}, Move{3, "back", 2},
                                           Move{3, "BackButton", 2}, Move{4, "back", 1},
                                           Move{4, "HomeButton", 1}));

TEST(NavigationTest, ShopSlidesOutOfTheStartScreenButtonGroup) {
    auto app = makeApp();
    app->load(1);
    menutest::openButtonGroup(*app);
    ASSERT_TRUE(app->click("ShopButton"));
    app->step();
    EXPECT_EQ(app->world().activeScreen(), 4);
}

TEST(NavigationTest, BackOnTheStartScreenShowsTheQuitPopupAndASecondBackLeavesItShown) {
    auto app = makeApp();
    app->load(1);
    EXPECT_FALSE(shown(*app, "QuitPopup"));
    app->key(Key::Escape);
    app->step();
    EXPECT_TRUE(shown(*app, "QuitPopup"));
    app->key(Key::Escape);
    app->step();
    EXPECT_TRUE(shown(*app, "QuitPopup"));
    EXPECT_EQ(app->world().activeScreen(), 1);
    EXPECT_FALSE(app->world().quitRequested());
}

TEST(NavigationTest, StayHidesTheQuitPopupAndQuitEndsTheGameWithStatusZero) {
    auto app = makeApp();
    app->load(1);
    app->key(Key::Escape);
    ASSERT_TRUE(app->click("StayButton"));
    EXPECT_FALSE(shown(*app, "QuitPopup"));
    EXPECT_FALSE(app->world().quitRequested());

    // Stay has hidden the popup, so Escape has to bring it up again before Quit can be clicked.
    // The quit request is then read straight after the click, without a step.
    app->key(Key::Escape);
    ASSERT_TRUE(app->click("QuitButton"));
    EXPECT_TRUE(app->world().quitRequested());
    EXPECT_EQ(app->world().exitStatus(), 0);
}

TEST(NavigationTest, RateAndSocialButtonsOpenTheirPagesAndStayOnTheScreen) {
    auto app = makeApp();
    app->load(1);
    // The results of these clicks are not asserted. A click that missed its button would leave the
    // list of opened pages below too short.
    app->click("RateButton");
    app->click("SocialButton");
    app->key(Key::Escape);
    app->click("QuitRateButton");
    app->step();
    // The whole list is compared, which fixes the order and the number of pages: the store from
    // RateButton, the social page, then the store again from QuitRateButton, which is clicked
    // after Escape has shown the popup.
    EXPECT_EQ(
        app->os()->opened(),
        (std::vector<std::string>{settings::kStoreUrl, settings::kSocialUrl, settings::kStoreUrl}));
    EXPECT_EQ(app->world().activeScreen(), 1);
}

TEST(NavigationTest, PanelsOpenAndCloseWithTheirControls) {
    auto app = makeApp();
    app->load(1);
    EXPECT_FALSE(shown(*app, "HowToPlayWindow"));
    app->click("HowToPlayButton");
    EXPECT_TRUE(shown(*app, "HowToPlayWindow"));
    app->click("HowToPlayDone");
    EXPECT_FALSE(shown(*app, "HowToPlayWindow"));

    EXPECT_FALSE(shown(*app, "SettingWindow"));
    // SoundButton is one of the buttons that slide out of the group, so the group is opened and
    // given time to settle before the click.
    menutest::openButtonGroup(*app);
    app->click("SoundButton");
    EXPECT_TRUE(shown(*app, "SettingWindow"));
    app->click("SettingDone");
    EXPECT_FALSE(shown(*app, "SettingWindow"));
}

TEST(NavigationTest, ButtonGroupOpensAndTwoCallsReturnEverythingToWhereItStarted) {
    auto app = makeApp();
    app->load(1);
    Object* shop = app->find("ShopButton");
    Object* sound = app->find("SoundButton");
    Object* main = app->find("MoreButton");
    auto y = [](Object* o) { return o->rect.localPosition.y; };
    // Closed, both buttons rest at the same height of -436. Open, the shop has risen by 200 to
    // -236 and the sound button by 100 to -336, while the main button has turned by 90 degrees.
    ASSERT_EQ(y(shop), -436);
    ASSERT_EQ(y(sound), -436);
    ASSERT_EQ(main->rect.localEuler.z, 0);

    app->click("MoreButton");
    app->stepSeconds(0.25);
    EXPECT_GT(y(shop), -436);  // on its way
    EXPECT_LT(y(shop), -236);
    // Together with the 0.25 seconds above this makes 0.55, by which time the movement must have
    // ended. Closing gets the same 0.55 seconds in one go.
    app->stepSeconds(0.3);
    EXPECT_FLOAT_EQ(y(shop), -236);
    EXPECT_FLOAT_EQ(y(sound), -336);
    EXPECT_FLOAT_EQ(main->rect.localEuler.z, 90);

    app->click("MoreButton");
    app->stepSeconds(0.55);
    EXPECT_FLOAT_EQ(y(shop), -436);
    EXPECT_FLOAT_EQ(y(sound), -436);
    EXPECT_FLOAT_EQ(main->rect.localEuler.z, 0);
    // The Euler angle and the quaternion are read separately, so a remainder of the turn left in
    // either one fails the test.
    EXPECT_FLOAT_EQ(main->rect.rotationQuaternionZ(), 0);
}

TEST(NavigationTest, ButtonGroupCalledMidwayDecidesByTheTurnReachedSoFar) {
    auto app = makeApp();
    app->load(1);
    app->click("MoreButton");
    app->step(3);  // turned a little: counts as open
    // The second click comes long before the 90 degrees are reached, yet it must close the group,
    // not finish opening it. The shop therefore ends at -436 and not at -236.
    app->click("MoreButton");
    app->stepSeconds(0.55);
    EXPECT_FLOAT_EQ(app->find("ShopButton")->rect.localPosition.y, -436);
    EXPECT_FLOAT_EQ(app->find("MoreButton")->rect.localEuler.z, 0);
}

}  // namespace
}  // namespace cin
