// Escape closes the popup in front and nothing else; Tab, the arrows and Return reach and press
// the buttons of the screen and of the popup in front, with a focus ring shown only after a key.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menus/KeyboardFocus.h"
#include "menus/MenuTestApp.h"

namespace cin {
namespace {

using menutest::makeApp;
using menutest::shown;

struct EscapeCase {
    const char* popup;
    int screen;
    std::function<void(HeadlessApp&)> open;
    int screenAfterSecondEscape;  // what the back key does once nothing is open
};

void clickOn(HeadlessApp& app, const char* name) {
    ASSERT_TRUE(app.click(name)) << name;
}

const EscapeCase kEscapeCases[] = {
    {"HowToPlayWindow", 1, [](HeadlessApp& a) { clickOn(a, "HowToPlayButton"); }, 1},
    {"SettingWindow", 1,
     [](HeadlessApp& a) {
         menutest::openButtonGroup(a);
         clickOn(a, "SoundButton");
     },
     1},
    {"QuitPopup", 1, [](HeadlessApp& a) { a.key(Key::Escape); }, 1},
    // No advert has loaded: the hint shows the not-ready notice.
    {"NoAdPopUp", 3, [](HeadlessApp& a) { clickOn(a, "HintButton"); }, 2},
    {"RateUsPopup", 3, [](HeadlessApp& a) { a.find("RateUsPopup")->setActive(true); }, 2},
    {"StatisticsPanel", 2, [](HeadlessApp& a) { clickOn(a, "StatisticsButton"); }, 1},
};

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, ClosesThePopupInFrontAndNothingElse) {
    const EscapeCase& c = GetParam();
    auto app = makeApp();
    app->load(c.screen);
    c.open(*app);
    app->step();
    ASSERT_TRUE(shown(*app, c.popup));

    app->key(Key::Escape);
    app->step();
    EXPECT_FALSE(shown(*app, c.popup));
    EXPECT_EQ(app->world().activeScreen(), c.screen);
    EXPECT_FALSE(shown(*app, "QuitPopup"));
    EXPECT_FALSE(app->world().quitRequested());

    // With nothing open the key is the screen's back key again.
    app->key(Key::Escape);
    app->step();
    EXPECT_EQ(app->world().activeScreen(), c.screenAfterSecondEscape);
    if (c.screen == 1) {
        EXPECT_TRUE(shown(*app, "QuitPopup"));
    }
}

INSTANTIATE_TEST_SUITE_P(Popups, EscapeTest, ::testing::ValuesIn(kEscapeCases),
                         [](const auto& info) { return std::string(info.param.popup); });

TEST(EscapeTest, OnTheWonPopupLeavesTheBoardAsTheBackKeyDoes) {
    auto app = makeApp();
    app->load(3);
    app->find("WonPopup")->setActive(true);
    app->step();
    app->key(Key::Escape);
    app->step();
    EXPECT_EQ(app->world().activeScreen(), 2);
}

class KeyboardMenus : public ::testing::Test {
  protected:
    void SetUp() override { app = makeApp(); }
    Object* ring() const { return app->find(KeyboardFocus::kRingName); }
    bool ringShown() const { return ring() && ring()->activeInHierarchy(); }
    std::string focused() const { return ringShown() ? ring()->parent()->name() : ""; }
    // Tabs until the focus is on `name`, at most once round a screen's controls.
    bool tabTo(const std::string& name) {
        for (int i = 0; i < 40 && focused() != name; ++i) app->key(Key::Tab);
        return focused() == name;
    }
    std::unique_ptr<HeadlessApp> app;
};

TEST_F(KeyboardMenus, TabAndReturnAloneLeadFromTheStartScreenToABoard) {
    app->load(1);
    EXPECT_FALSE(ringShown());
    app->key(Key::Tab);
    EXPECT_TRUE(ringShown());  // the first key only shows where the focus is
    ASSERT_TRUE(tabTo("PlayButton"));
    app->key(Key::Return);
    app->step();
    ASSERT_EQ(app->world().activeScreen(), 2);

    app->key(Key::Tab);
    ASSERT_TRUE(tabTo("8x8"));
    app->key(Key::Return);
    app->step();
    EXPECT_EQ(app->world().activeScreen(), 3);
    EXPECT_EQ(app->prefs().getString("LevelType"), "8x8");
}

TEST_F(KeyboardMenus, ShiftTabGoesBackAndTheMouseHidesTheFocus) {
    app->load(1);
    app->key(Key::Tab);
    const std::string first = focused();
    app->key(Key::Tab);
    ASSERT_NE(focused(), first);
    app->key(Key::Tab, {.shift = true});
    EXPECT_EQ(focused(), first);

    app->pressAt({5, 960});
    app->release();
    EXPECT_FALSE(ringShown());
}

TEST_F(KeyboardMenus, InAPopupOnlyItsOwnControlsAreReached) {
    app->load(1);
    ASSERT_TRUE(app->click("HowToPlayButton"));
    app->step();
    app->key(Key::Tab);
    EXPECT_EQ(focused(), "HowToPlayDone");
    app->key(Key::Tab);
    EXPECT_EQ(focused(), "HowToPlayDone");  // the buttons beneath the dimmer are out of reach
    app->key(Key::Return);
    app->step();
    EXPECT_FALSE(shown(*app, "HowToPlayWindow"));
}

TEST_F(KeyboardMenus, ArrowsMoveToTheNeighbourAndSpaceSwitchesAToggle) {
    app->load(1);
    menutest::openButtonGroup(*app);
    ASSERT_TRUE(app->click("SoundButton"));
    app->step();
    app->key(Key::Tab);
    ASSERT_TRUE(tabTo("SoundOn"));
    app->key(Key::Right);
    EXPECT_EQ(focused(), "SoundOff");
    app->key(Key::Space);
    EXPECT_EQ(app->prefs().getInt("Sound", 0), 1);
    app->key(Key::Down);
    EXPECT_EQ(focused(), "StraightSelectionOff");
    app->key(Key::Left);
    EXPECT_EQ(focused(), "StraightSelectionOn");
}

}  // namespace
}  // namespace cin
