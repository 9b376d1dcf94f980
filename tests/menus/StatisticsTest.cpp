// The statistics panel of the level-type screen after completed boards of two sizes, with time
// counted only while the window has focus and a streak counted by the fixed calendar.
#include <set>

#include "menus/MenuTestApp.h"
#include "platform/calendar.h"
#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

class FixedCalendar : public CalendarService {
  public:
    int32_t day = 20000;
    int32_t today() override { return day; }
};

class StatisticsTest : public BoardFixture {
  protected:
    void SetUp() override {
        open(4, "8x8");
        auto calendar = std::make_unique<FixedCalendar>();
        calendar_ = calendar.get();
        app->world().replaceCalendar(std::move(calendar));
    }
    // Plays the board on screen for `seconds`, then finds every number and waits for the popup.
    void playFor(double seconds) {
        app->stepSeconds(seconds);
        findAll();
        app->stepSeconds(1.6);
        ASSERT_TRUE(app->find("WonPopup")->activeSelf());
    }
    void openPanel() {
        app->load(2);
        ASSERT_TRUE(app->click("StatisticsButton"));
        ASSERT_TRUE(menutest::shown(*app, "StatisticsPanel"));
    }
    std::vector<std::string> row(const std::string& type) {
        std::vector<std::string> out;
        for (const char* column : {" boards", " best", " median"})
            out.push_back(menutest::textOf(*app, "Statistics " + type + column));
        return out;
    }

    FixedCalendar* calendar_ = nullptr;
};

TEST_F(StatisticsTest, ThreeBoardsOfTwoSizesOnTwoDays) {
    app->load(3);
    playFor(10);
    ASSERT_TRUE(app->click("NextLevelButton"));
    app->step();
    playFor(40);
    // The next day a 10x10 board, with the window in the background for 100 s of it.
    calendar_->day += 1;
    app->prefs().setString("LevelType", "10x10");
    app->load(3);
    app->stepSeconds(15);
    app->world().setFocused(false);
    app->stepSeconds(100);
    app->world().setFocused(true);
    // The lost focus paused the board: the player goes on from the pause.
    app->key(Key::P);
    playFor(5);

    openPanel();
    EXPECT_EQ(row("8x8"), (std::vector<std::string>{"2", "0:10", "0:25"}));
    EXPECT_EQ(row("10x10"), (std::vector<std::string>{"1", "0:20", "0:20"}));
    EXPECT_EQ(row("12x12"), (std::vector<std::string>{"0", "–", "–"}));
    EXPECT_EQ(row("6x6"), (std::vector<std::string>{"0", "–", "–"}));
    EXPECT_EQ(menutest::textOf(*app, "StatisticsStreak"), "Current streak: 2 days");
    // The game's own counters moved as they always do, and the record has a key of its own.
    EXPECT_EQ(app->prefs().getInt("8x8", 0), 2);
    EXPECT_EQ(app->prefs().getInt("10x10", 0), 1);
    EXPECT_EQ(app->prefs().getInt("PractiseLevels", 0), 7);
    const std::set<std::string> expected{"10x10",        "8x8",       "BoardStatistics", "L10",
                                         "L8",           "LevelType", "PractiseLevels",  "Sound",
                                         "timesLaunched"};
    const auto keys = app->prefs().keys();
    for (const auto& k : keys) EXPECT_TRUE(expected.count(k)) << "unexpected key " << k;

    ASSERT_TRUE(app->click("StatisticsClose"));
    EXPECT_FALSE(menutest::shown(*app, "StatisticsPanel"));
    // A day without a board ends the streak.
    calendar_->day += 2;
    ASSERT_TRUE(app->click("StatisticsButton"));
    EXPECT_EQ(menutest::textOf(*app, "StatisticsStreak"), "Current streak: 0 days");
}

TEST_F(StatisticsTest, AnUnreadableRecordStartsAnew) {
    app->prefs().setString("BoardStatistics", "{\"times\": {\"8\": [\"fast\"]}}");
    app->load(3);
    playFor(3);
    openPanel();
    EXPECT_EQ(row("8x8"), (std::vector<std::string>{"1", "0:03", "0:03"}));
    EXPECT_EQ(menutest::textOf(*app, "StatisticsStreak"), "Current streak: 1 day");
    EXPECT_TRUE(menutest::logged(
        *app, "BoardStatistics: the stored record is unreadable; counting starts anew"));
}

}  // namespace
}  // namespace cin::testing
