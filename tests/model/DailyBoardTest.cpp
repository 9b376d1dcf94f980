// The daily board: the same board for the same date, a new one the next day and for each size,
// the dates as the player reads them, and the archive with its marks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/DailyBoard.h"

namespace model {
namespace {

// Holds the daily-board functions to pinned values. A day count since 1970 and a size name give a
// BoardCode through dailyCode; its encoded text must match the table, and building that code with
// boardFromCode must give what dailyBoard returns. The archive test joins these with
// DailyCompletions, so the dates, codes and marks in its entries rest on the parts checked before
// it. Since the codes are pinned, a change to how seeds are derived fails here even if the boards
// stay valid.
constexpr int32_t k2027Jan2 = 20820;  // days since 1970-01-01

struct DailyCase {
    int32_t day;
    const char* date;
    // The codes of the day's boards, in the order of kLevelTable.
    std::array<const char*, kLevelTypeCount> codes;
};

// Pinned: every player gets these boards on these dates, in every build.
const DailyCase kDays[] = {
    {0, "1970-01-01", {"8-QSADHP-7", "10-55GBYA-2", "12-CXX3R3-5", "15-NZAM05-9", "20-41D0CC-Y"}},
    {19782,
     "2024-02-29",
     {"8-8Y9W95-3", "10-VT23P3-J", "12-KKWQVT-N", "15-B24A47-5", "20-YG3NR7-A"}},
    {20819,
     "2027-01-01",
     {"8-B0PSC3-3", "10-PNN87V-Z", "12-0SSEK0-8", "15-P8537T-H", "20-KR5B80-N"}},
    {k2027Jan2,
     "2027-01-02",
     {"8-KAWG4Q-5", "10-X46MYD-B", "12-V5SHBH-6", "15-QV3DDK-5", "20-ASWZKK-A"}},
};

// A code that cannot be encoded becomes "none", so it shows as a text mismatch instead of reading
// an empty optional.
std::string codeText(const BoardCode& c) {
    return board_code::encode(c.levelType, c.seed).value_or("none");
}

TEST(DailyBoardTest, EachDateAndSizeHasItsOwnBoardTheSameForEveryPlayer) {
    for (const DailyCase& c : kDays) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(formatDate(c.day), c.date);
        // One index serves both kLevelTable and c.codes, so reordering the level table breaks the
        // pinned codes too.
        for (size_t i = 0; i < kLevelTypeCount; ++i) {
            const std::string_view type = kLevelTable[i].name;
            const std::optional<BoardCode> code = dailyCode(c.day, type);
            ASSERT_TRUE(code);
            EXPECT_EQ(code->levelType, type);
            EXPECT_EQ(codeText(*code), c.codes[i]);
            const std::optional<Board> board = dailyBoard(c.day, type);
            ASSERT_TRUE(board);
            Board named = boardFromCode(*code);
            EXPECT_EQ(named.code, c.codes[i]);
            // The daily board is the board its code names, carrying its day.
            named.dailyDay = c.day;
            EXPECT_EQ(*board, named);
            EXPECT_EQ(dailyBoard(c.day, type), board) << "the same date, the same board";
            // Only the digits are compared: dailyDay differs between the two days, so comparing
            // whole boards would pass even with equal digits.
            EXPECT_NE(dailyBoard(c.day + 1, type)->digits, board->digits)
                << "a new board the next day";
        }
    }
}

TEST(DailyBoardTest, OnlyTheGamesSizesHaveADailyBoard) {
    EXPECT_EQ(dailyCode(k2027Jan2, "6x6"), std::nullopt);
    EXPECT_EQ(dailyBoard(k2027Jan2, ""), std::nullopt);
}

TEST(DailyBoardTest, NoTwoDaysOfAYearShareASizesBoard) {
    for (const auto& row : kLevelTable) {
        std::set<uint32_t> seeds;
        // Covers 2027-01-02 to 2028-01-02, both included. The set drops repeated seeds, so a size
        // of 366 means that no two of these days share one.
        for (int32_t day = k2027Jan2; day < k2027Jan2 + 366; ++day)
            seeds.insert(dailyCode(day, row.name)->seed);
        EXPECT_EQ(seeds.size(), 366u) << row.name;
    }
}

TEST(DailyBoardTest, DatesReadAsTheCalendarHasThem) {
    // The cases sit where calendar arithmetic slips: the day before the epoch, day 59 as 1 March
    // in a common year (31 + 28), and 29 February 2000, which exists because 2000 is divisible by
    // 400.
    const std::pair<int32_t, const char*> cases[] = {
        {-1, "1969-12-31"},      {31, "1970-02-01"},    {59, "1970-03-01"},
        {11016, "2000-02-29"},   {11017, "2000-03-01"}, {20818, "2026-12-31"},
        {2932896, "9999-12-31"},
    };
    for (const auto& [day, date] : cases) EXPECT_EQ(formatDate(day), date) << day;
}

TEST(DailyBoardTest, TheArchiveListsTheLastThirtyDaysWithTheCompletedOnesMarked) {
    DailyCompletions done;
    done.markCompleted(k2027Jan2, "10x10", k2027Jan2);
    done.markCompleted(k2027Jan2 - 3, "10x10", k2027Jan2);
    // The oldest day still listed: index 29 of 30, which is 2026-12-04.
    done.markCompleted(k2027Jan2 - 29, "10x10", k2027Jan2 - 29);
    done.markCompleted(k2027Jan2 - 30, "10x10", k2027Jan2 - 30);  // too old to be listed
    done.markCompleted(k2027Jan2 - 1, "8x8", k2027Jan2 - 1);      // another size

    const std::vector<DailyArchiveEntry> archive = dailyArchive(k2027Jan2, "10x10", done);
    ASSERT_EQ(archive.size(), size_t(kDailyArchiveDays));
    EXPECT_EQ(archive.front(), (DailyArchiveEntry{k2027Jan2, "2027-01-02", "10-X46MYD-B", true}));
    EXPECT_EQ(archive[1], (DailyArchiveEntry{20819, "2027-01-01", "10-PNN87V-Z", false}));
    EXPECT_EQ(archive.back().date, "2026-12-04");
    std::vector<int32_t> marked;
    for (size_t i = 0; i < archive.size(); ++i) {
        // Newest first: the index is the number of days before today.
        EXPECT_EQ(archive[i].day, k2027Jan2 - int32_t(i));
        EXPECT_EQ(archive[i].code, codeText(*dailyCode(archive[i].day, "10x10")));
        if (archive[i].completed) marked.push_back(int32_t(i));
    }
    // Neither the 10x10 board of 30 days ago nor yesterday's 8x8 board adds a mark here.
    EXPECT_EQ(marked, (std::vector<int32_t>{0, 3, 29}));

    EXPECT_TRUE(dailyArchive(k2027Jan2, "12x12", done).front().code.starts_with("12-"));
    // An unknown size gives an empty list, not thirty entries without codes.
    EXPECT_TRUE(dailyArchive(k2027Jan2, "6x6", done).empty());
}

}  // namespace
}  // namespace model
