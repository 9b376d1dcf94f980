// Completed daily boards: the streak of days by the local calendar over gaps and midnight, the
// first completion kept, the stored JSON form and its checks, and the record in the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/DailyCompletions.h"
#include "model/StoreKeys.h"
#include "model/StoreMapping.h"
#include "support/MemoryKeyValueStore.h"

namespace model {
namespace {

// Builds DailyCompletions records from completions placed relative to one fixed day, then checks
// what they answer, how they are written as JSON and how the store functions keep them. A
// completion joins a board's day, its size and the day it was finished; the streak depends on both
// days. Later tests use completionsOf for their expected records, so they rely on markCompleted
// behaving as the earlier ones check.
constexpr int32_t kToday = 20820;  // 2027-01-02

// Both offsets count backwards, so a larger number is an earlier day. {2, "10x10", 0} is the board
// of day 20818 finished on day 20820.
struct Completion {
    int32_t boardDay;  // as days before kToday
    const char* levelType;
    int32_t completedOn;  // as days before kToday
};

struct StreakCase {
    const char* what;
    std::vector<Completion> completions;
    int32_t streak;
};

// In these cases a day counts when one of its boards was finished that day or the day after, and
// the run is counted back from today, or from yesterday while today's board is open. In the
// archive case, the board of two days ago was finished two days late, so the run stops after
// yesterday and gives 1.
const StreakCase kStreaks[] = {
    {"nothing completed", {}, 0},
    {"today's board", {{0, "10x10", 0}}, 1},
    {"yesterday's board still stands", {{1, "10x10", 1}}, 1},
    {"a day missed ends it", {{2, "10x10", 2}}, 0},
    {"three days in a row", {{2, "8x8", 2}, {1, "8x8", 1}, {0, "8x8", 0}}, 3},
    {"a gap: only the days after it count", {{4, "8x8", 4}, {2, "8x8", 2}, {1, "8x8", 1}}, 2},
    {"any size counts for its day", {{2, "20x20", 2}, {1, "8x8", 1}, {0, "12x12", 0}}, 3},
    {"two sizes on one day are one day", {{1, "8x8", 1}, {1, "15x15", 1}, {0, "8x8", 0}}, 2},
    {"over midnight: yesterday's board completed today is yesterday's",
     {{2, "10x10", 2}, {1, "10x10", 0}},
     2},
    {"over midnight, then today's board too", {{1, "10x10", 0}, {0, "10x10", 0}}, 2},
    {"caught up from the archive days later: marked, but no streak",
     {{3, "10x10", 3}, {2, "10x10", 0}, {1, "10x10", 1}},
     1},
    {"a board of a size the game does not have", {{0, "6x6", 0}}, 0},
};

DailyCompletions completionsOf(const std::vector<Completion>& list) {
    DailyCompletions d;
    for (const Completion& c : list)
        d.markCompleted(kToday - c.boardDay, c.levelType, kToday - c.completedOn);
    return d;
}

TEST(DailyCompletionsTest, TheStreakCountsDaysInARowByTheLocalCalendar) {
    for (const StreakCase& c : kStreaks) {
        EXPECT_EQ(completionsOf(c.completions).streak(kToday), c.streak) << c.what;
    }
}

TEST(DailyCompletionsTest, TheStreakMovesWithTheCalendar) {
    const DailyCompletions d = completionsOf({{1, "10x10", 1}, {0, "10x10", 0}});
    // Asked about the earlier day, the record already holds the next day's completion, which must
    // not add to the streak.
    EXPECT_EQ(d.streak(kToday - 1), 1) << "on the first day";
    EXPECT_EQ(d.streak(kToday), 2);
    EXPECT_EQ(d.streak(kToday + 1), 2) << "the next day, before its board";
    EXPECT_EQ(d.streak(kToday + 2), 0) << "a day missed";
}

TEST(DailyCompletionsTest, ABoardPlayedAgainKeepsItsFirstCompletion) {
    DailyCompletions d;
    d.markCompleted(kToday - 1, "10x10", kToday - 1);
    // If this later mark replaced the first, replaying an old board could turn a completion made
    // in time into a late one and break a streak.
    d.markCompleted(kToday - 1, "10x10", kToday);
    EXPECT_EQ(d.completedOn(kToday - 1, "10x10"), kToday - 1);
    EXPECT_TRUE(d.completed(kToday - 1, "10x10"));
    EXPECT_FALSE(d.completed(kToday - 1, "8x8"));
    EXPECT_FALSE(d.completed(kToday, "10x10"));
    EXPECT_EQ(d.completedOn(kToday, "10x10"), std::nullopt);
    // A size the game does not have is dropped without an error, so the record still equals one
    // with the 10x10 board alone.
    d.markCompleted(kToday, "6x6", kToday);
    EXPECT_EQ(d, completionsOf({{1, "10x10", 1}}));
}

TEST(DailyCompletionsTest, TheRecordIsStoredAsJsonAndReadBack) {
    // The 10x10 days are given newest first but written oldest first, so the stored text does not
    // follow the order of completion.
    const DailyCompletions d = completionsOf({{1, "10x10", 0}, {2, "10x10", 2}, {0, "20x20", 0}});
    // Each pair is the board's day, then the day it was finished: [20819,20820] was finished one
    // day late.
    EXPECT_EQ(d.toJson(), R"({"10x10":[[20818,20818],[20819,20820]],"20x20":[[20820,20820]]})");
    // Starts non-empty to show that a successful read clears the reason left by an earlier
    // failure.
    std::string why = "stale";
    EXPECT_EQ(DailyCompletions::fromJson(d.toJson(), why), d);
    EXPECT_EQ(why, "");
    EXPECT_EQ(DailyCompletions().toJson(), "{}");
}

TEST(DailyCompletionsTest, ALaterVersionsSizeIsLeftOutOnReading) {
    std::string why;
    const std::optional<DailyCompletions> d =
        DailyCompletions::fromJson(R"({"9x9":[[20820,20820]],"8x8":[[20819,20820]]})", why);
    ASSERT_TRUE(d) << why;
    // The unknown 9x9 list does not fail the read; the 8x8 list beside it is kept.
    EXPECT_EQ(*d, completionsOf({{1, "8x8", 0}}));
}

TEST(DailyCompletionsTest, ARecordTheGameCannotHaveWrittenIsRefusedWithItsReason) {
    // One bad entry refuses the whole record. 2147483648 and -2147483649 lie just outside int32_t,
    // one tried as the board's day and one as the finishing day. The last case is 2097152 spaces,
    // which must be refused for its length and not for failing to be an object.
    const std::pair<std::string, std::string> cases[] = {
        {"", "it is not a JSON object"},
        {"[[20820,20820]]", "it is not a JSON object"},
        {R"({"8x8":{"20820":20820}})", "the dailies of 8x8 are not a list"},
        {R"({"8x8":[20820]})", "a daily of 8x8 is not a pair of days"},
        {R"({"8x8":[[20820]]})", "a daily of 8x8 is not a pair of days"},
        {R"({"8x8":[[20820,"20820"]]})", "a daily of 8x8 is not a pair of days"},
        {R"({"8x8":[[20820.5,20820]]})", "a daily of 8x8 is not a pair of days"},
        {R"({"8x8":[[2147483648,20820]]})", "a daily of 8x8 has a day out of range"},
        {R"({"8x8":[[20820,-2147483649]]})", "a daily of 8x8 has a day out of range"},
        {std::string(1u << 21, ' '), "it is longer than any record of daily boards"},
    };
    for (const auto& [json, reason] : cases) {
        std::string why;
        // The text is cut to 40 characters so that a failure does not print the
        // two-million-character case.
        EXPECT_EQ(DailyCompletions::fromJson(json, why), std::nullopt) << json.substr(0, 40);
        EXPECT_EQ(why, reason) << json.substr(0, 40);
    }
}

TEST(DailyCompletionsTest, ACompletedDailyIsWrittenUnderItsOwnKey) {
    cin::testing::MemoryKeyValueStore s;
    std::string why = "stale";
    // A store without the key gives an empty record and no reason, unlike a stored text that
    // cannot be read.
    EXPECT_EQ(store::readDailyCompletions(s, why), DailyCompletions{});
    EXPECT_EQ(why, "");

    // The returned record is ignored on purpose: the next call can only include this completion by
    // reading it back from the store.
    store::completeDailyBoard(s, kToday - 1, "10x10", kToday, why);
    const DailyCompletions done = store::completeDailyBoard(s, kToday, "8x8", kToday, why);
    EXPECT_EQ(why, "");
    EXPECT_EQ(done, completionsOf({{1, "10x10", 0}, {0, "8x8", 0}}));
    EXPECT_EQ(s.getString(keys::kDailyCompleted),
              R"({"10x10":[[20819,20820]],"8x8":[[20820,20820]]})");
    EXPECT_EQ(keys::kDailyCompleted, "DailyCompleted");
    EXPECT_EQ(store::readDailyCompletions(s, why), done);
    EXPECT_EQ(s.contents.size(), 1u) << "no other key is written";
}

TEST(DailyCompletionsTest, AnUnreadableRecordReadsAsEmptyAndACompletionReplacesIt) {
    cin::testing::MemoryKeyValueStore s;
    s.setString(keys::kDailyCompleted, "not json");
    std::string why;
    EXPECT_EQ(store::readDailyCompletions(s, why), DailyCompletions{});
    EXPECT_EQ(why, "it is not a JSON object");
    const DailyCompletions done = store::completeDailyBoard(s, kToday, "12x12", kToday, why);
    // The reason for the failed read is still reported, although the completion was recorded and
    // written over the bad text.
    EXPECT_EQ(why, "it is not a JSON object");
    EXPECT_EQ(store::readDailyCompletions(s, why), done);
    EXPECT_EQ(done.streak(kToday), 1);
}

}  // namespace
}  // namespace model
