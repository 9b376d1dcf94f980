// The digit fill, over many seeded boards: each table row draws exactly its range of digits,
// the spread rule stays within 0 to 6, and no tile ever shows 9.
#include <map>
#include <set>

#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

// Both ends are inclusive. The rows of a case must cover its tiles without gaps, as 0-9 up to
// 60-63 do for 64 tiles, because a tile outside every row is never checked.
struct RowRange {
    int first;  // tile indexes first..last
    int last;
    int lo;  // digits lo..hi, every one of them drawn
    int hi;
};

struct FillCase {
    int practiceLevel;
    const char* type;
    // The count expected on the board, which the type need not match: the practice case names
    // 15x15 but has 36 tiles.
    int tiles;
    std::vector<RowRange> rows;
};

class FillTest : public BoardFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, EveryTileRangeDrawsExactlyItsDigits) {
    const FillCase& c = GetParam();
    play(c.practiceLevel, c.type, 11);
    ASSERT_EQ(int(app->find("container")->childCount()), c.tiles);
    // Digits gather over all the boards, since one board cannot show a whole range: tiles 49-51 of
    // the 8x8 case are three tiles for the five digits 2 to 6, but give 900 draws over 300 boards.
    std::map<int, std::set<int>> seen;  // row -> digits
    for (int board = 0; board < 300; ++board) {
        gm().startBoard();
        for (size_t r = 0; r < c.rows.size(); ++r)
            for (int i = c.rows[r].first; i <= c.rows[r].last; ++i) {
                Text* digit = gm().tileAt(i)->child(0)->get<Text>();
                // Stops the test before text[0] is read from an empty label, and rejects numbers
                // of two digits.
                ASSERT_EQ(digit->text.size(), 1u);
                seen[int(r)].insert(digit->text[0] - '0');
                ASSERT_EQ(digit->color, (Color{0, 0, 0, 1}));
            }
    }
    for (size_t r = 0; r < c.rows.size(); ++r) {
        std::set<int> want;
        for (int d = c.rows[r].lo; d <= c.rows[r].hi; ++d) want.insert(d);
        // Comparing whole sets fails both on a digit outside the range and on one inside it that
        // never came up.
        EXPECT_EQ(seen[int(r)], want) << "tiles " << c.rows[r].first << "-" << c.rows[r].last;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LevelTypes, FillTest,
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

TEST_F(FillTest, SpreadRuleFavoursSmallDigits) {
    play(4, "20x20", 5);
    std::map<int, int> counts;
    const int boards = 50;
    for (int b = 0; b < boards; ++b) {
        gm().startBoard();
        for (int i = 0; i < 400; ++i) ++counts[gm().tileAt(i)->child(0)->get<Text>()->text[0]];
    }
    // The factor 400.0 makes this a double, so the integer counts below divide into fractions
    // instead of truncating to 0.
    const double n = boards * 400.0;
    // About 19 % zeros and 5 % sixes; 20,000 draws keep the share within a few tenths of a percent.
    EXPECT_NEAR(counts['0'] / n, 0.19, 0.02);
    // The tolerance is absolute: 0.035 to 0.065 of 20,000 draws allows about 700 to 1,300 sixes.
    EXPECT_NEAR(counts['6'] / n, 0.05, 0.015);
    // An even spread over seven digits would give each about 14 %, so these two order checks back
    // up the shares above.
    EXPECT_GT(counts['0'], counts['3']);
    EXPECT_GT(counts['3'], counts['6']);
}

TEST_F(FillTest, UnknownLevelTypeAfterPracticeDrawsNothingAndShowsZeros) {
    play(4, "9x9");
    for (int i = 0; i < 64; ++i) EXPECT_EQ(gm().tileAt(i)->child(0)->get<Text>()->text, "0");
}

TEST_F(FillTest, SameSeedGivesTheSameBoard) {
    // Starts the board afresh from the seed and pairs the tile digits with the number list, so a
    // difference in either one makes two results unequal.
    auto boardOf = [this](uint64_t seed) {
        play(4, "10x10", seed);
        std::string digits;
        for (int i = 0; i < 100; ++i) digits += gm().tileAt(i)->child(0)->get<Text>()->text;
        return std::make_pair(digits, gm().numbers);
    };
    const auto first = boardOf(42);
    EXPECT_EQ(boardOf(42), first);
    // Without this check a fill that ignored its seed would pass.
    EXPECT_NE(boardOf(43), first);
}

}  // namespace
}  // namespace cin::testing
