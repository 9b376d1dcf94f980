// The daily boards by a fixed calendar, played as a player would: the chooser's "Daily" panel
// opens the day's board of a size, completing it marks the archive and counts the daily streak,
// a board in play over midnight stays its own day's, and the won popup shares the result.
#include <gtest/gtest.h>

#include "menus/MenuTestApp.h"
#include "model/DailyBoard.h"
#include "platform/calendar.h"
#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

constexpr int32_t k2027January2 = 20820;

class FixedCalendar : public CalendarService {
  public:
    int32_t day = k2027January2;
    int32_t today() override { return day; }
};

class DailyBoardsTest : public BoardFixture {
  protected:
    void SetUp() override { start("10x10"); }
    void start(const std::string& lastPlayed) {
        open(5, lastPlayed);
        auto calendar = std::make_unique<FixedCalendar>();
        calendar_ = calendar.get();
        app->world().replaceCalendar(std::move(calendar));
    }
    void openDaily() {
        app->load(2);
        ASSERT_TRUE(app->click("DailyButton"));
        ASSERT_TRUE(menutest::shown(*app, "DailyPanel"));
    }
    // Opens the board `daysBack` days before today from the panel.
    void playDaily(int daysBack) {
        openDaily();
        ASSERT_TRUE(
            app->click(daysBack == 0 ? "DailyToday" : "DailyDay " + std::to_string(daysBack)));
        app->step();
        ASSERT_TRUE(GameManager::current);
    }
    void completeBoard() {
        findAll();
        app->stepSeconds(1.6);
        ASSERT_TRUE(app->find("WonPopup")->activeSelf());
    }
    // The archive days marked done in the panel, by days back.
    std::vector<int> marked() {
        std::vector<int> days;
        for (int back = 0; back < model::kDailyArchiveDays; ++back)
            if (menutest::shown(*app, "DailyDay " + std::to_string(back) + " mark"))
                days.push_back(back);
        return days;
    }
    std::string dailyStreak() {
        app->load(2);
        EXPECT_TRUE(app->click("StatisticsButton"));
        return menutest::textOf(*app, "StatisticsDailyStreak");
    }

    FixedCalendar* calendar_ = nullptr;
};

TEST_F(DailyBoardsTest, TheSameDateGivesTheSameBoardAndTheNextDayANewOne) {
    openDaily();
    EXPECT_EQ(menutest::textOf(*app, "DailyTitle"), "Daily boards · 10 × 10");
    EXPECT_EQ(menutest::textOf(*app, "DailyDay 0 date"), "Today");
    EXPECT_EQ(menutest::textOf(*app, "DailyDay 1 date"), "01-01");
    EXPECT_EQ(menutest::textOf(*app, "DailyDay 29 date"), "12-04");
    ASSERT_TRUE(app->click("DailyToday"));
    app->step();
    EXPECT_EQ(menutest::textOf(*app, "BoardCode"), "Code 10-X46MYD-B");
    EXPECT_EQ(board().dailyDay, k2027January2);
    EXPECT_EQ(board().digits, model::dailyBoard(k2027January2, "10x10")->digits);

    // Another player, another seed: the same board that day.
    start("8x8");
    app->world().reseed(99);
    openDaily();
    ASSERT_TRUE(app->click("DailySize 10x10"));
    ASSERT_TRUE(app->click("DailyToday"));
    app->step();
    EXPECT_EQ(menutest::textOf(*app, "BoardCode"), "Code 10-X46MYD-B");
    const std::string today = board().digits;

    calendar_->day += 1;
    playDaily(0);
    EXPECT_NE(board().digits, today);
    EXPECT_EQ(board().dailyDay, k2027January2 + 1);
    // Yesterday's is in the archive.
    playDaily(1);
    EXPECT_EQ(board().digits, today);
}

TEST_F(DailyBoardsTest, CompletedDaysAreMarkedInTheArchiveOfTheirSize) {
    playDaily(0);
    completeBoard();
    playDaily(3);
    completeBoard();
    openDaily();
    EXPECT_EQ(marked(), (std::vector<int>{0, 3}));
    EXPECT_TRUE(app->prefs().hasKey("DailyCompleted"));
    // Another size has its own daily boards.
    ASSERT_TRUE(app->click("DailySize 15x15"));
    EXPECT_EQ(marked(), std::vector<int>{});
    // The next day the marks move one day back.
    calendar_->day += 1;
    openDaily();
    EXPECT_EQ(marked(), (std::vector<int>{1, 4}));
}

TEST_F(DailyBoardsTest, TheDailyStreakCountsDaysInARowAndBreaksOverAGap) {
    playDaily(0);
    completeBoard();
    EXPECT_EQ(dailyStreak(), "Daily streak: 1 day");
    calendar_->day += 1;
    playDaily(0);
    completeBoard();
    EXPECT_EQ(dailyStreak(), "Daily streak: 2 days");
    // Two days without a daily board, then one: the streak starts again.
    calendar_->day += 3;
    EXPECT_EQ(dailyStreak(), "Daily streak: 0 days");
    playDaily(0);
    completeBoard();
    EXPECT_EQ(dailyStreak(), "Daily streak: 1 day");
    // Catching up a missed day from the archive later does not mend the streak.
    playDaily(2);
    completeBoard();
    EXPECT_EQ(dailyStreak(), "Daily streak: 1 day");
}

TEST_F(DailyBoardsTest, ABoardInPlayOverMidnightStaysItsOwnDaysBoard) {
    playDaily(0);
    const std::string digits = board().digits;
    find(0);
    // Midnight passes while the board is played, and while it is kept between screens.
    calendar_->day += 1;
    app->load(2);
    playDaily(1);
    EXPECT_EQ(board().digits, digits);
    EXPECT_EQ(board().foundCount, 1) << "the board left is taken up where it was";
    completeBoard();
    EXPECT_EQ(board().dailyDay, k2027January2);
    openDaily();
    EXPECT_EQ(marked(), std::vector<int>{1}) << "marked under its own day, not today's";
    // Completed the day after its own, it keeps the streak.
    EXPECT_EQ(dailyStreak(), "Daily streak: 1 day");
}

TEST_F(DailyBoardsTest, TheWonPopupSharesTheResultAsPlainText) {
    playDaily(0);
    app->stepSeconds(12);
    completeBoard();
    ASSERT_TRUE(app->click("ShareButton"));
    app->stepSeconds(0.1);
    ASSERT_TRUE(app->shares());
    ASSERT_EQ(app->shares()->shared().size(), 1u);
    const std::string text = app->shares()->shared()[0].text;
    EXPECT_EQ(text.substr(0, text.find(" · ")), "Cindralo daily 2027-01-02 10x10");
    EXPECT_NE(text.find(" · 0:1"), std::string::npos) << text;
    EXPECT_NE(text.find(" · no hints · code 10-X46MYD-B"), std::string::npos) << text;
    EXPECT_EQ(app->world().clipboard().text(), text);

    // A board that is no daily one, with a hint shown on it.
    open(5, "8x8");
    app->adverts()->fillLoads();
    app->load(3);
    const std::string code = *board().code;
    GameManager::hintAdvertPending = false;
    ASSERT_TRUE(app->click("HintButton"));
    ASSERT_TRUE(app->adverts()->reward({"Reward", 1}));
    app->stepSeconds(2.1);
    completeBoard();
    ASSERT_TRUE(app->click("ShareButton"));
    app->stepSeconds(0.1);
    ASSERT_EQ(app->shares()->shared().size(), 1u);
    const std::string plain = app->shares()->shared()[0].text;
    EXPECT_EQ(plain.rfind("Cindralo 8x8 · ", 0), 0u) << plain;
    EXPECT_NE(plain.find(" · 1 hint · code " + code), std::string::npos) << plain;
}

}  // namespace
}  // namespace cin::testing
