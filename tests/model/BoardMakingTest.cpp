// Making boards over many seeds: each tile range draws exactly its digits, no tile ever holds 9,
// the runs start where their direction allows and read their digits off the board, and the
// practice board's diagonals never move.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/Board.h"
#include "support/SeededDraw.h"

namespace model {
namespace {

// A linear congruential generator: the same seed, the same boards.
using cin::testing::SeededDraw;

// Boards made at seeds 1 to `count`.
std::vector<Board> boards(const std::string& type, int32_t practiseLevel, int count,
                          bool distinctNumbers = true) {
    std::vector<Board> out;
    for (int seed = 1; seed <= count; ++seed) {
        // Each board gets a generator of its own, so it depends on its seed alone and not on how
        // many boards are asked for. The board at index i comes from seed i + 1.
        SeededDraw draw{uint64_t(seed)};
        out.push_back(Board::make(type, practiseLevel, draw, distinctNumbers));
    }
    return out;
}

// How many of a board's listed numbers read like one listed before them.
size_t repeats(const Board& b) {
    std::set<std::string> seen;
    size_t n = 0;
    // The insert fails for digits already seen, so the first listing is free and each later one
    // counts: a board listing two numbers twice each gives 2.
    for (const HiddenNumber& h : b.numbers) n += seen.insert(h.digits).second ? 0 : 1;
    return n;
}

// --- digits

struct TileRange {
    // Both ends are inclusive, for the tiles as for the digits.
    int first;  // tile indexes first..last
    int last;
    int lo;  // digits lo..hi, every one of them drawn
    int hi;
};

struct FillCase {
    int32_t practiseLevel;
    const char* type;
    int tiles;
    // Together the ranges cover the whole board, from tile 0 to tiles - 1, so no tile goes
    // unchecked.
    std::vector<TileRange> ranges;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << '"' << c.type << "\" at " << c.practiseLevel;
}

class BoardFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(BoardFillTest, EveryTileRangeDrawsExactlyItsDigits) {
    const FillCase& c = GetParam();
    // Digits are pooled over all boards before comparing, since a single board need not show every
    // digit of a range.
    std::map<size_t, std::set<int>> seen;  // range -> digits
    // The shortest ranges have three tiles, which gives 3 * 300 = 900 draws for their five digits.
    // The seeds are fixed, so the outcome is the same on every run.
    for (const Board& b : boards(c.type, c.practiseLevel, 300)) {
        ASSERT_EQ(int(b.digits.size()), c.tiles);
        ASSERT_EQ(b.digits.find('9'), std::string::npos) << b.digits;
        for (size_t r = 0; r < c.ranges.size(); ++r)
            for (int i = c.ranges[r].first; i <= c.ranges[r].last; ++i)
                seen[r].insert(b.digitAt(i));
    }
    for (size_t r = 0; r < c.ranges.size(); ++r) {
        std::set<int> want;
        for (int d = c.ranges[r].lo; d <= c.ranges[r].hi; ++d) want.insert(d);
        // Comparing whole sets catches both a digit outside the range and one that never turns up.
        EXPECT_EQ(seen[r], want) << "tiles " << c.ranges[r].first << "-" << c.ranges[r].last;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LevelTypes, BoardFillTest,
    ::testing::Values(
        FillCase{4,
                 "8x8",
                 64,
                 {{0, 9, 0, 8},
                  {10, 15, 2, 6},
                  {16, 22, 5, 8},
                  {23, 28, 0, 8},
                  {29, 33, 6, 8},
                  {34, 39, 0, 5},
                  {40, 48, 0, 3},
                  {49, 51, 2, 6},
                  {52, 54, 0, 4},
                  {55, 59, 3, 8},
                  {60, 63, 4, 8}}},
        // Practice boards use their own table whatever level type is chosen.
        FillCase{2,
                 "15x15",
                 36,
                 {{0, 6, 0, 6}, {7, 12, 2, 5}, {13, 18, 1, 7}, {19, 24, 3, 6}, {25, 35, 2, 7}}},
        FillCase{4,
                 "10x10",
                 100,
                 {{0, 10, 0, 8},
                  {11, 20, 2, 7},
                  {21, 30, 1, 7},
                  {31, 40, 0, 8},
                  {41, 50, 2, 7},
                  {51, 60, 0, 4},
                  {61, 70, 3, 7},
                  {71, 80, 2, 7},
                  {81, 90, 0, 7},
                  {91, 95, 3, 7},
                  {96, 99, 2, 6}}},
        FillCase{4, "12x12", 144, {{0, 143, 0, 6}}}, FillCase{4, "15x15", 225, {{0, 224, 0, 6}}},
        FillCase{4, "20x20", 400, {{0, 399, 0, 6}}}));

TEST(BoardFill, TheSpreadRuleFavoursSmallDigits) {
    std::map<int, int> counts;
    // 50 boards of 400 tiles make 20000 draws, so the first tolerance below allows 3400 to 4200
    // zeros.
    const std::vector<Board> made = boards("20x20", 4, 50);
    for (const Board& b : made)
        for (int i = 0; i < b.tileCount(); ++i) ++counts[b.digitAt(i)];
    const double n = double(made.size()) * 400.0;
    // About 19 % zeros and 5 % sixes.
    EXPECT_NEAR(counts[0] / n, 0.19, 0.02);
    // Between 700 and 1300 of the 20000 tiles.
    EXPECT_NEAR(counts[6] / n, 0.05, 0.015);
    EXPECT_GT(counts[0], counts[3]);
    EXPECT_GT(counts[3], counts[6]);
}

TEST(BoardFill, AnUnknownLevelTypeAfterThePracticeDrawsNothingAndShowsZeros) {
    // The type has no digit table, but the board still gets a side of 8 and nine hidden numbers,
    // so it stays playable in form.
    for (const Board& b : boards("9x9", 4, 20)) {
        EXPECT_EQ(b.side, 8);
        EXPECT_EQ(b.digits, std::string(64, '0'));
        EXPECT_EQ(b.numbers.size(), 9u);
    }
}

// --- hidden numbers

struct PlacementCase {
    int32_t practiseLevel;
    const char* type;
    int side;
    int length;
    size_t numbers;
    // Where this is false the starts seen are still checked against the allowed ones, but not the
    // other way round.
    bool everyStartSeen;  // small boards: every allowed start tile turns up
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << '"' << c.type << "\" at " << c.practiseLevel;
}

class BoardPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The start tiles a run in direction d (across, down, down-right, down-left) may begin on: none
// in the last row, and one column short of the edge the run could reach.
std::set<int> allowedStarts(int d, int s, int L) {
    // For side 8 and length 6 this gives 14 starts across (rows 0 to 6, columns 0 and 1), tiles 0
    // to 22 down, tiles 0, 1, 8 and 9 down-right, and tiles 5, 6, 13 and 14 down-left. For the
    // practice board, side 6 and length 5, each diagonal has a single start: 0 and 4.
    std::set<int> out;
    for (int i = 0; i < s * s; ++i) {
        const int r = i / s, c = i % s;
        const bool ok = d == 0   ? r <= s - 2 && c <= s - L - 1
                        : d == 1 ? i <= s * (s - L + 1) - 2
                        : d == 2 ? r <= s - L - 1 && c <= s - L - 1
                                 : r <= s - L - 1 && c >= L - 1 && c <= s - 2;
        if (ok) out.insert(i);
    }
    return out;
}

TEST_P(BoardPlacementTest, RunsStartWhereTheirDirectionAllowsAndReadTheirTilesDigits) {
    const PlacementCase& c = GetParam();
    const int s = c.side, L = c.length;
    // Index distance from one tile of a run to the next, in the same order of directions that
    // allowedStarts takes.
    const std::array<int, 4> steps = {1, s, s + 1, s - 1};
    std::array<std::set<int>, 4> starts;
    for (const Board& b : boards(c.type, c.practiseLevel, 400)) {
        ASSERT_EQ(b.side, s);
        ASSERT_EQ(b.numbers.size(), c.numbers);
        ASSERT_EQ(b.foundCount, 0);
        ASSERT_TRUE(b.lines.empty());
        // Every freshly made board has to pass the check, or a game just begun could not be stored
        // and read back.
        ASSERT_EQ(b.fault(), "");  // the board a stored one is checked against
        for (const HiddenNumber& h : b.numbers) {
            ASSERT_FALSE(h.found);
            ASSERT_GE(h.start, 0);
            ASSERT_LT(h.end, s * s);
            // The direction is recovered from the span. For side 8 and length 6 the spans are 5,
            // 40, 45 and 35, all different, so at most one direction fits.
            int d = 0;
            while (d < 4 && h.end - h.start != (L - 1) * steps[size_t(d)]) ++d;
            // Has to come before the arrays are indexed: d is 4 when no direction fits, one past
            // their last element.
            ASSERT_LT(d, 4) << "end minus start " << h.end - h.start << " is no run of " << L;
            starts[size_t(d)].insert(h.start);
            std::string digits;
            for (int j = 0; j < L; ++j)
                digits += b.digits[size_t(h.start) + size_t(j) * size_t(steps[size_t(d)])];
            // The digits are read again from the board, from the top end on, so a number listed
            // backwards would fail unless it reads the same both ways.
            ASSERT_EQ(h.digits, digits);
        }
    }
    for (int d = 0; d < 4; ++d) {
        const std::set<int> allowed = allowedStarts(d, s, L);
        // One half of the comparison: no run starts where it may not. This holds for every board
        // size.
        for (int from : starts[size_t(d)]) EXPECT_TRUE(allowed.count(from)) << d << ": " << from;
        if (c.everyStartSeen) {
            // The other half: no allowed start is left out, which would otherwise go unnoticed if
            // the draw's upper bound were one too small.
            EXPECT_EQ(starts[size_t(d)], allowed) << "direction " << d;
        }
    }
}

// On the 20x20 board the runs across alone have 19 * 14 = 266 allowed starts, while 400 boards
// give 3600 runs shared by four directions, so full coverage is not asked of it.
INSTANTIATE_TEST_SUITE_P(Boards, BoardPlacementTest,
                         ::testing::Values(PlacementCase{1, "8x8", 6, 5, 3, true},
                                           PlacementCase{4, "8x8", 8, 6, 9, true},
                                           PlacementCase{4, "10x10", 10, 6, 9, true},
                                           PlacementCase{4, "12x12", 12, 6, 9, true},
                                           PlacementCase{4, "20x20", 20, 6, 9, false}));

TEST(BoardPlacement, PracticeDiagonalsAreAlwaysTheSameTwoRunsAndRunsAcrossStartARow) {
    for (const Board& b : boards("8x8", 3, 200))
        for (const HiddenNumber& h : b.numbers) {
            // Five tiles are four steps apart, so on a side of 6 the spans are 4 * 7 = 28
            // down-right, 4 * 5 = 20 down-left, 4 across and 24 down. Runs down are not checked
            // here.
            const int span = h.end - h.start;
            if (span == 28) {
                EXPECT_EQ(h.start, 0);  // 0, 7, 14, 21, 28
            }
            if (span == 20) {
                EXPECT_EQ(h.start, 4);  // 4, 9, 14, 19, 24
            }
            if (span == 4) {
                // A run across has to stop one column short of the edge, so with five tiles in a
                // row of six only column 0 is left.
                EXPECT_EQ(h.start % 6, 0);
            }
        }
}

// --- each listed number once

struct DistinctCase {
    int32_t practiseLevel;
    const char* type;
};

void PrintTo(const DistinctCase& c, std::ostream* os) {
    *os << '"' << c.type << "\" at " << c.practiseLevel;
}

class DistinctNumbersTest : public ::testing::TestWithParam<DistinctCase> {};

TEST_P(DistinctNumbersTest, EachListedNumberIsThereOnceAndTheSwitchOffListsThemAsDrawn) {
    const DistinctCase& c = GetParam();
    constexpr int kSeeds = 400;
    // Both lists use the same seeds, so the boards at one index start from the same draws and
    // differ only through the switch.
    const std::vector<Board> distinct = boards(c.type, c.practiseLevel, kSeeds, true);
    const std::vector<Board> asDrawn = boards(c.type, c.practiseLevel, kSeeds, false);
    size_t repeatsAsDrawn = 0;
    for (size_t i = 0; i < distinct.size(); ++i) {
        const Board& d = distinct[i];
        const Board& a = asDrawn[i];
        SCOPED_TRACE("seed " + std::to_string(i + 1));
        ASSERT_EQ(repeats(d), 0u);
        ASSERT_EQ(d.fault(), "");
        // The same digits; the numbers agree up to the first one that repeated.
        ASSERT_EQ(d.digits, a.digits);
        // The insert in the loop condition ends the loop at the first repeat. From there on the
        // distinct board has taken extra draws, so later entries need not agree. For seed 1 of the
        // 8x8 board at level 5, entries 0 to 5 are compared and the loop stops at 6, where 550420
        // comes again.
        std::set<std::string> before;
        for (size_t k = 0; k < a.numbers.size() && before.insert(a.numbers[k].digits).second; ++k)
            ASSERT_EQ(d.numbers[k], a.numbers[k]) << "number " << k;
        // Summed over all seeds, because a single board may have no repeat.
        repeatsAsDrawn += repeats(a);
    }
    // Without the switch numbers do repeat, as they always did.
    EXPECT_GT(repeatsAsDrawn, 0u);
}

INSTANTIATE_TEST_SUITE_P(Boards, DistinctNumbersTest,
                         ::testing::Values(DistinctCase{1, "8x8"}, DistinctCase{3, "20x20"},
                                           DistinctCase{5, "8x8"}, DistinctCase{5, "10x10"},
                                           DistinctCase{5, "12x12"}, DistinctCase{5, "15x15"},
                                           DistinctCase{5, "20x20"}));

TEST(DistinctNumbers, WithTheSwitchOffASeedMakesTheBoardItAlwaysMade) {
    // Seed 1's 8x8 board, written down before numbers were ever drawn again: it lists 550420
    // and 555042 twice each.
    const Board b = boards("8x8", 5, 1, false).front();
    // Digits, start and end in listed order. Both repeats are the same run drawn again: 13 to 48
    // and 6 to 41.
    const std::vector<std::tuple<std::string, int32_t, int32_t>> want{
        {"280310", 9, 54},  {"845323", 33, 38}, {"550420", 13, 48},
        {"828031", 0, 45},  {"546300", 49, 54}, {"555042", 6, 41},
        {"550420", 13, 48}, {"555042", 6, 41},  {"646582", 5, 40}};
    std::vector<std::tuple<std::string, int32_t, int32_t>> listed;
    for (const HiddenNumber& h : b.numbers) listed.emplace_back(h.digits, h.start, h.end);
    EXPECT_EQ(listed, want);
}

TEST(DistinctNumbers, ABoardOfZerosKeepsWhatItDrewAfterBoundedDraws) {
    // Counts the draws the board takes.
    class CountingDraw final : public RandomDraw {
      public:
        // Each call counts as one draw, and the numbers themselves come unchanged from the inner
        // generator.
        int32_t range(int32_t a, int32_t b) override {
            ++draws;
            return inner.range(a, b);
        }
        SeededDraw inner{3};
        int draws = 0;
    };
    for (const bool distinct : {false, true}) {
        CountingDraw draw;
        // The digits of this type take no draws, so the count below is for the runs alone. Every
        // run reads 000000, so no new draw can make a number distinct and only the limit ends the
        // search.
        const Board b = Board::make("9x9", 5, draw, distinct);
        EXPECT_EQ(b.digits, std::string(64, '0'));
        ASSERT_EQ(b.numbers.size(), 9u);
        for (const HiddenNumber& h : b.numbers) EXPECT_EQ(h.digits, "000000");
        EXPECT_EQ(b.fault(), "");
        // A run takes 2 or 3 draws; the first number needs no second draw.
        const int most = distinct ? 3 * (1 + 8 * Board::kMostDrawsPerNumber) : 3 * 9;
        // An upper bound for both settings. With the switch off it is 3 * 9 = 27, one run for each
        // number.
        EXPECT_LE(draw.draws, most);
        if (distinct) {
            // At two draws or more for each run, this shows that each of the eight later numbers
            // used up all its tries before settling for a repeat.
            EXPECT_GE(draw.draws, 2 * (1 + 8 * Board::kMostDrawsPerNumber));
        }
    }
}

TEST(BoardMaking, TheSameDrawsMakeTheSameBoard) {
    // Whole boards are compared, so digits, numbers and their order all have to match.
    EXPECT_EQ(boards("10x10", 4, 3), boards("10x10", 4, 3));
    const std::vector<Board> two = boards("10x10", 4, 2);
    // Different seeds have to give different boards, or the equality above would prove nothing.
    EXPECT_NE(two[0], two[1]);
    EXPECT_EQ(two[0].levelType, "10x10");
    EXPECT_EQ(two[0].practiseLevel, 4);
    EXPECT_EQ(two[0].secondsPlayed, 0);
}

}  // namespace
}  // namespace model
