// The record of completed boards on plain values: the stored JSON, unreadable records, best and
// median times per size, the streak of days and how durations read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Statistics.h"

namespace model {
namespace {

// A refused record fails the test without stopping it: an empty one is returned, so the caller's
// own comparison still runs.
Statistics read(const std::string& json) {
    std::string why;
    std::optional<Statistics> s = Statistics::fromJson(json, why);
    EXPECT_TRUE(s) << json << ": " << why;
    EXPECT_EQ(why, "");
    return s.value_or(Statistics{});
}

TEST(StatisticsRecord, TheStoredTextKeepsItsExactFormAndReadsBack) {
    EXPECT_EQ(Statistics{}.toJson(), R"({"lastDay":0,"streak":0,"times":{}})");
    Statistics s;
    // Times round to the nearest millisecond: 10.0004 s is 10000.4 ms, kept as 10000, and 39.9996
    // s is kept as 40000. Three of the four boards fall on day 20001, so the streak rises only
    // once, from 1 to 2.
    s.recordCompletion(8, 10.0004, 20000);
    s.recordCompletion(10, 20.0, 20001);
    s.recordCompletion(8, 39.9996, 20001);
    s.recordCompletion(6, 0, 20001);
    // Sides as text in text order, times in whole milliseconds in the order played.
    const std::string stored =
        R"({"lastDay":20001,"streak":2,"times":{"10":[20000],"6":[0],"8":[10000,40000]}})";
    EXPECT_EQ(s.toJson(), stored);
    EXPECT_EQ(read(stored), s);
    EXPECT_EQ(read(stored).toJson(), stored);
    // Written by hand or by an older build: spacing and key order do not matter.
    EXPECT_EQ(read(R"({ "streak": 2, "times": {"8": [10000, 40000], "10": [20000], "6": [0]},
                        "lastDay": 20001 })"),
              s);
}

TEST(StatisticsRecord, AnUnreadableRecordIsRefusedWithItsReason) {
    // Numbers must fit 32 bits: 4294967296 is 2^32 and -2147483649 is one below INT32_MIN. One bad
    // list refuses the whole record, as in the last row, where side 8 alone would read.
    const std::vector<std::string> unreadable{
        "",
        "BoardStatistics",
        R"({"times": {"8": [1000]})",  // cut short
        "[]",
        R"({"lastDay": 1, "streak": 1})",
        R"({"times": [], "lastDay": 1, "streak": 1})",
        R"({"times": {}, "streak": 1})",
        R"({"times": {}, "lastDay": 1})",
        R"({"times": {}, "lastDay": "1", "streak": 1})",
        R"({"times": {}, "lastDay": 1, "streak": 1.5})",
        R"({"times": {}, "lastDay": 4294967296, "streak": 1})",
        R"({"times": {}, "lastDay": 1, "streak": -2147483649})",
        R"({"times": {"8": ["fast"]}, "lastDay": 1, "streak": 1})",
        R"({"times": {"8": [1.5]}, "lastDay": 1, "streak": 1})",
        R"({"times": {"8": 1000}, "lastDay": 1, "streak": 1})",
        R"({"times": {"7": [1000]}, "lastDay": 1, "streak": 1})",
        R"({"times": {"eight": [1000]}, "lastDay": 1, "streak": 1})",
        R"({"times": {"8": [1000], "9": [1000]}, "lastDay": 1, "streak": 1})",
    };
    for (const std::string& json : unreadable) {
        std::string why;
        EXPECT_FALSE(Statistics::fromJson(json, why)) << json;
        EXPECT_NE(why, "") << json;
    }
}

// Stored values are outside input: a time no board takes is left out on its own, a record too
// long is not parsed at all, and a streak at its largest stays there.
TEST(StatisticsRecord, OutOfRangeStoredValuesCostNothingElse) {
    struct Case {
        const char* what;
        std::string json;
        int32_t completed;  // boards of side 8 read back
    };
    // The limit is 30 * 24 * 3600 * 1000 = 2592000000 ms and is itself accepted.
    // 18446744073709551615 is 2^64 - 1, which would turn into -1 in a signed 64-bit integer.
    const std::vector<Case> cases = {
        {"a negative time", R"({"times": {"8": [-1, 4000]}, "lastDay": 1, "streak": 1})", 1},
        {"a time past 30 days",
         R"({"times": {"8": [2592000001, 4000]}, "lastDay": 1, "streak": 1})", 1},
        {"the largest unsigned time",
         R"({"times": {"8": [18446744073709551615, 4000, 5000]}, "lastDay": 1, "streak": 1})", 2},
        {"exactly 30 days", R"({"times": {"8": [2592000000]}, "lastDay": 1, "streak": 1})", 1},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto s = Statistics::fromJson(c.json, why);
        ASSERT_TRUE(s) << c.what << ": " << why;
        EXPECT_EQ(s->size(8).completed, c.completed) << c.what;
    }

    // Grows past the limit, then is closed as well-formed JSON with ordinary times, so that only
    // its length can be the reason for the refusal.
    std::string big = R"({"times": {"8": [)";
    while (big.size() <= Statistics::kMaxJsonBytes) big += "1000,";
    big += R"(1000]}, "lastDay": 1, "streak": 1})";
    std::string why;
    EXPECT_FALSE(Statistics::fromJson(big, why));
    EXPECT_NE(why.find("bytes long"), std::string::npos) << why;

    Statistics longest =
        *Statistics::fromJson(R"({"times": {}, "lastDay": 99, "streak": 2147483647})", why);
    // Day 100 follows day 99, so one more would overflow the streak. 1e306 s times 1000 is beyond
    // the largest double, so the time must be capped, and at a value the reader accepts, as the
    // round trip below shows.
    longest.recordCompletion(8, 1e306, 100);
    EXPECT_EQ(longest.currentStreak(100), INT32_MAX);
    EXPECT_EQ(longest.size(8).bestSeconds, Statistics::kMaxPlaySeconds);
    const auto back = Statistics::fromJson(longest.toJson(), why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, longest);
}

TEST(StatisticsRecord, BestAndMedianPerSize) {
    struct Case {
        const char* what;
        int32_t side;
        std::vector<double> seconds;
        Statistics::SizeRecord expected;
    };
    // Sorted, the four times are 10, 25, 40, 100, with the median (25 + 40) / 2 = 32.5. In the
    // last row the times are kept as 1234 and 1235 ms; the median between them, 1234.5 ms, is not
    // rounded again.
    const std::vector<Case> cases{
        {"none", 8, {}, {0, 0, 0}},
        {"one", 12, {42.5}, {1, 42.5, 42.5}},
        {"odd count: the middle one", 10, {30, 10, 20}, {3, 10, 20}},
        {"even count: between the middle two", 20, {40, 10, 25, 100}, {4, 10, 32.5}},
        {"a negative time counts as none", 15, {-3, 5}, {2, 0, 2.5}},
        {"to the millisecond", 6, {1.23449, 1.2346}, {2, 1.234, 1.2345}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Statistics s;
        for (double t : c.seconds) s.recordCompletion(c.side, t, 100);
        const Statistics::SizeRecord r = s.size(c.side);
        EXPECT_EQ(r.completed, c.expected.completed);
        EXPECT_DOUBLE_EQ(r.bestSeconds, c.expected.bestSeconds);
        EXPECT_DOUBLE_EQ(r.medianSeconds, c.expected.medianSeconds);
        // Other sizes are untouched.
        EXPECT_EQ(s.size(c.side == 8 ? 10 : 8).completed, 0);
    }
}

TEST(StatisticsRecord, ASideTheGameDoesNotPlayCountsTowardsTheStreakOnly) {
    Statistics s;
    // A stored record naming side 9 is refused whole, so a completion with it must leave no entry
    // under "times".
    s.recordCompletion(9, 12, 500);
    EXPECT_EQ(s.size(9).completed, 0);
    EXPECT_EQ(s.currentStreak(500), 1);
    EXPECT_EQ(s.toJson(), R"({"lastDay":500,"streak":1,"times":{}})");
}

TEST(StatisticsRecord, TheStreakOverDays) {
    struct Step {
        int32_t boardOnDay;
        int32_t streakThatDay;
        int32_t streakNextDay;
        int32_t streakTwoDaysOn;
    };
    const std::vector<Step> steps{
        {1000, 1, 1, 0}, {1000, 1, 1, 0},                   // a second board the same day
        {1001, 2, 2, 0}, {1002, 3, 3, 0}, {1004, 1, 1, 0},  // a day missed starts anew
        {1005, 2, 2, 0}, {990, 1, 1, 0},                    // the calendar went back
    };
    // One record runs through all the steps, so each row builds on those before it and their order
    // matters.
    Statistics s;
    for (const Step& st : steps) {
        SCOPED_TRACE(st.boardOnDay);
        s.recordCompletion(8, 60, st.boardOnDay);
        EXPECT_EQ(s.currentStreak(st.boardOnDay), st.streakThatDay);
        // The day after a board still shows the streak, since a board played then would extend it.
        // Asking about later days changes nothing: the row for 1000 asks about 1002, yet the board
        // on 1001 still makes 2.
        EXPECT_EQ(s.currentStreak(st.boardOnDay + 1), st.streakNextDay);
        EXPECT_EQ(s.currentStreak(st.boardOnDay + 2), st.streakTwoDaysOn);
    }
    // A stored negative streak reads as none, and the next board starts one.
    Statistics stored = read(R"({"times": {}, "lastDay": 7, "streak": -4})");
    EXPECT_EQ(stored.currentStreak(7), 0);
    // Day 8 follows day 7, so adding one to the stored -4 would give -3; counting has to start
    // from none.
    stored.recordCompletion(8, 1, 8);
    EXPECT_EQ(stored.currentStreak(8), 1);
}

TEST(StatisticsRecord, Durations) {
    // Seconds are rounded before they are split, so 59.6 becomes 60 and reads 1:00, not 0:60. From
    // 3600 on there are hours, and the minutes then take two digits: 3723 = 3600 + 2 * 60 + 3.
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0:00"},
        {-5, "0:00"},
        {0.4, "0:00"},
        {0.5, "0:01"},
        {42, "0:42"},
        {59.6, "1:00"},
        {725, "12:05"},
        {3599, "59:59"},
        {3600, "1:00:00"},
        {3723, "1:02:03"},
        {36000 + 59, "10:00:59"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(formatDuration(seconds), text) << seconds;
}

}  // namespace
}  // namespace model
