// The level-type screen's buttons and counters, and the game screen's level label.
#include <gtest/gtest.h>

#include "menus/LevelLabel.h"
#include "menus/MenuTestApp.h"

namespace cin {
namespace {

using menutest::makeApp;
using menutest::textOf;

// Checks that the five level counters in the preferences reach the labels of screens 2 and 3, and
// that clicking a type stores it and opens screen 3. An entry of kTypes serves both as a button
// name and as the stored LevelType value, and with level_ in front it names the text beside that
// button. The counters use separate keys, L8 to L20. Where a label has to show a stored counter on
// loading, the preference is set before the load, because the text is read without a step in
// between.
const char* const kTypes[] = {"8x8", "10x10", "12x12", "15x15", "20x20"};

TEST(LevelScreenTest, FreshInstallationShowsLevelOneForEveryType) {
    auto app = makeApp();
    app->load(2);
    for (const char* type : kTypes) EXPECT_EQ(textOf(*app, std::string("level_") + type), "1");
}

TEST(LevelScreenTest, ShowsEachStoredCounterBesideItsButton) {
    auto app = makeApp();
    const char* keys[] = {"L8", "L10", "L12", "L15", "L20"};
    // The values 3 to 7 all differ and pair with kTypes by index, so a label reading the wrong key
    // fails: 12x12 is index 2 and must show 5.
    for (int k = 0; k < 5; ++k) app->prefs().setInt(keys[k], 3 + k);
    app->load(2);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(textOf(*app, std::string("level_") + kTypes[k]), std::to_string(3 + k));
}

class LevelButtonTest : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelButtonTest, StoresItsNameAsTheLevelTypeAndOpensTheGame) {
    auto app = makeApp();
    app->load(2);
    ASSERT_TRUE(app->click(GetParam()));
    app->step();
    EXPECT_EQ(app->prefs().getString("LevelType"), GetParam());
    EXPECT_EQ(app->world().activeScreen(), 3);
}

INSTANTIATE_TEST_SUITE_P(Types, LevelButtonTest, ::testing::ValuesIn(kTypes));

TEST(LevelScreenTest, PressingTheCardsLevelBadgeCountsAsPressingTheCard) {
    auto app = makeApp();
    app->load(2);
    ASSERT_TRUE(app->click("level_15x15"));
    app->step();
    EXPECT_EQ(app->prefs().getString("LevelType"), "15x15");
}

struct Label {
    const char* levelType;  // nullptr: absent
    const char* key;
    int value;
};

class GameLevelLabelTest : public ::testing::TestWithParam<Label> {};

TEST_P(GameLevelLabelTest, ShowsTheCounterOfThePlayedType) {
    const Label& c = GetParam();
    auto app = makeApp();
    if (c.levelType) app->prefs().setString("LevelType", c.levelType);
    app->prefs().setInt(c.key, c.value);
    app->load(3);
    EXPECT_EQ(textOf(*app, "levelText"), std::to_string(c.value));
}

// The last two rows are the fallback to the 20x20 counter: with no LevelType stored the label
// shows the 5 under L20, and with 9x9, which is not in kTypes, it shows the 6.
INSTANTIATE_TEST_SUITE_P(Types, GameLevelLabelTest,
                         ::testing::Values(Label{"12x12", "L12", 7}, Label{"8x8", "L8", 2},
                                           Label{"10x10", "L10", 4}, Label{"15x15", "L15", 9},
                                           Label{"20x20", "L20", 3}, Label{nullptr, "L20", 5},
                                           Label{"9x9", "L20", 6}));

TEST(LevelLabelTest, FreshGameScreenShowsOneAndANewScreenRegistersItsOwnLabel) {
    auto app = makeApp();
    app->load(3);
    EXPECT_EQ(textOf(*app, "levelText"), "1");
    ASSERT_TRUE(LevelLabel::current);
    app->load(3);
    ASSERT_TRUE(LevelLabel::current);
    // Comparing the addresses of the text objects catches a current that still refers to the label
    // of the screen loaded before.
    EXPECT_EQ(LevelLabel::current->levelText.get(), app->find("levelText")->get<Text>());
}

TEST(LevelLabelTest, FollowsTheCounterButShowsItOnlyWhenTheBadgeIsTapped) {
    auto app = makeApp();
    app->prefs().setString("LevelType", "8x8");
    app->load(3);
    // The counter changes while the screen is up. One step brings 12 into levelCaption, but the
    // text keeps the 1 it got on loading until the badge is clicked.
    app->prefs().setInt("L8", 12);
    app->step();
    EXPECT_EQ(textOf(*app, "levelText"), "1");
    EXPECT_EQ(LevelLabel::current->levelCaption, "12");
    ASSERT_TRUE(app->click("LevelBadge"));
    EXPECT_EQ(textOf(*app, "levelText"), "12");
}

}  // namespace
}  // namespace cin
