// The board figures of every level type, on and after the practice boards, and of level types
// outside the table.
#include <gtest/gtest.h>

#include <ostream>

#include "model/LevelRules.h"

namespace model {
namespace {

struct RulesCase {
    const char* type;
    int32_t practiseLevels;
    LevelRules want;
};

void PrintTo(const RulesCase& c, std::ostream* os) {
    *os << '"' << c.type << "\" at " << c.practiseLevels;
}

constexpr DigitRule kPracticeRule = DigitRule::Practice;
constexpr GridShape kPracticeGrid{6, 95, 122};

class LevelRulesTest : public ::testing::TestWithParam<RulesCase> {};

TEST_P(LevelRulesTest, GivesTheBoardsFigures) {
    const RulesCase& c = GetParam();
    const LevelRules got = levelRules(c.type, c.practiseLevels);
    EXPECT_EQ(got.practice, c.want.practice);
    EXPECT_EQ(got.side, c.want.side);
    EXPECT_EQ(got.numberCount, c.want.numberCount);
    EXPECT_EQ(got.runLength, c.want.runLength);
    EXPECT_EQ(got.digitRule, c.want.digitRule);
    EXPECT_EQ(got.lineWidth, c.want.lineWidth);
    EXPECT_EQ(got.gridShape, c.want.gridShape);
}

// Every level type after the practice: its own side, digit rule, line width and grid.
INSTANTIATE_TEST_SUITE_P(
    AfterPractice, LevelRulesTest,
    ::testing::Values(
        RulesCase{"8x8", 4, {false, 8, 9, 6, DigitRule::EightByEight, 0.45f, GridShape{8, 73, 95}}},
        RulesCase{"10x10", 4, {false, 10, 9, 6, DigitRule::TenByTen, 0.37f, GridShape{10, 60, 75}}},
        RulesCase{"12x12", 4, {false, 12, 9, 6, DigitRule::Spread, 0.32f, GridShape{12, 50, 62}}},
        RulesCase{"15x15", 9, {false, 15, 9, 6, DigitRule::Spread, 0.25f, GridShape{15, 38, 49}}},
        RulesCase{"20x20", 4, {false, 20, 9, 6, DigitRule::Spread, 0.19f, GridShape{20, 28, 35}}}));

// Practice boards (progress 3 and below, 0 included) are the same 6 by 6 board whichever level
// type is chosen.
INSTANTIATE_TEST_SUITE_P(
    Practice, LevelRulesTest,
    ::testing::Values(RulesCase{"8x8", 1, {true, 6, 3, 5, kPracticeRule, 0.54f, kPracticeGrid}},
                      RulesCase{"10x10", 2, {true, 6, 3, 5, kPracticeRule, 0.54f, kPracticeGrid}},
                      RulesCase{"12x12", 3, {true, 6, 3, 5, kPracticeRule, 0.54f, kPracticeGrid}},
                      RulesCase{"15x15", 0, {true, 6, 3, 5, kPracticeRule, 0.54f, kPracticeGrid}},
                      RulesCase{"20x20", 1, {true, 6, 3, 5, kPracticeRule, 0.54f, kPracticeGrid}}));

// Outside the table the default 8 by 8 board stays, with no digits drawn after the practice
// and the line width and grid left alone; "6x6" alone takes the practice grid.
INSTANTIATE_TEST_SUITE_P(
    UnknownTypes, LevelRulesTest,
    ::testing::Values(RulesCase{"9x9", 4, {false, 8, 9, 6, DigitRule::KeepLast, {}, {}}},
                      RulesCase{"", 4, {false, 8, 9, 6, DigitRule::KeepLast, {}, {}}},
                      RulesCase{"8X8", 4, {false, 8, 9, 6, DigitRule::KeepLast, {}, {}}},
                      RulesCase{"20x20x", 4, {false, 8, 9, 6, DigitRule::KeepLast, {}, {}}},
                      RulesCase{"9x9", 1, {true, 8, 3, 5, kPracticeRule, {}, {}}},
                      RulesCase{"6x6", 4, {false, 8, 9, 6, DigitRule::KeepLast, {}, kPracticeGrid}},
                      RulesCase{"6x6", 2, {true, 8, 3, 5, kPracticeRule, {}, kPracticeGrid}}));

}  // namespace
}  // namespace model
