// Selections on small fixed boards: which pairs of tiles count as straight, what a selection
// finds (in either order, several entries on one run, nothing for the same digits elsewhere),
// numbers found before, and completing a board exactly once.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "model/Board.h"
#include "model/Selection.h"

namespace model {
namespace {

// --- the straight-line test

struct StepCase {
    int32_t from;
    int32_t to;
    int32_t side;
    int32_t step;
    bool inLine;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.from << " to " << c.to << " on side " << c.side;
}

class SelectionStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(SelectionStepTest, GivesTheStepAlongTheLineOrNone) {
    const StepCase& c = GetParam();
    EXPECT_EQ(selectionStep(c.from, c.to, c.side), c.step);
    EXPECT_EQ(inLine(c.from, c.to, c.side), c.inLine);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SelectionStepTest,
    ::testing::Values(StepCase{2, 7, 8, 1, true},     // across
                      StepCase{7, 2, 8, 1, true},     // across, reversed
                      StepCase{20, 20, 8, 1, true},   // a single tile counts as across
                      StepCase{5, 45, 8, 8, true},    // down column 5
                      StepCase{45, 5, 8, 8, true},    // up it
                      StepCase{0, 63, 8, 9, true},    // down-right
                      StepCase{63, 0, 8, 9, true},    // up-left
                      StepCase{7, 56, 8, 7, true},    // down-left
                      StepCase{56, 7, 8, 7, true},    // up-right
                      StepCase{0, 28, 6, 7, true},    // the practice board's diagonals
                      StepCase{4, 24, 6, 5, true},    //
                      StepCase{0, 10, 8, 0, false},   // not in one line
                      StepCase{1, 18, 8, 0, false},   // a knight's move
                      StepCase{7, 8, 8, 0, false},    // the next row's first tile is no neighbour
                      StepCase{0, 14, 8, 7, false},   // same remainder modulo 7: tested, no line
                      StepCase{14, 0, 8, 7, false},   //
                      StepCase{3, 3, 0, 0, false}));  // no board

// --- what a selection finds

// An 8 by 8 board whose entries lie on every kind of pair the straight-line test knows, some of
// them no run a made board could hide: the selection goes by the end tiles alone.
Board fixedBoard() {
    Board b;
    b.levelType = "8x8";
    b.practiseLevel = 4;
    b.side = 8;
    b.digits = std::string(64, '0');
    b.digits.replace(2, 6, "123456");
    b.digits.replace(56, 6, "123456");  // entry 0's digits again, where no entry lies
    b.numbers = {
        {"123456", 2, 7},     // 0: across
        {"400000", 5, 45},    // 1: down
        {"00000000", 0, 63},  // 2: down-right
        {"60000001", 7, 56},  // 3: down-left
        {"000", 0, 14},       // 4: ends with one remainder modulo 7
        {"00", 0, 10},        // 5: ends not in one line
        {"400000", 5, 45},    // 6: entry 1's run again
        {"0", 20, 20},        // 7: a single tile
    };
    return b;
}

using Matches = std::vector<SelectionMatch>;

struct SelectCase {
    const char* what;
    int32_t from;
    int32_t to;
    SelectionOutcome want;
};

class BoardSelectionTest : public ::testing::TestWithParam<SelectCase> {};

TEST_P(BoardSelectionTest, FindsTheEntriesWhoseEndsItJoins) {
    const SelectCase& c = GetParam();
    Board b = fixedBoard();
    EXPECT_EQ(b.select(c.from, c.to), c.want);
    std::vector<int32_t> found;
    for (size_t k = 0; k < b.numbers.size(); ++k)
        if (b.numbers[k].found) found.push_back(int32_t(k));
    std::vector<int32_t> matched;
    for (const SelectionMatch& m : c.want.matches) matched.push_back(m.position);
    EXPECT_EQ(found, matched);
    EXPECT_EQ(b.foundCount, int32_t(matched.size()));
    EXPECT_TRUE(b.lines.empty());  // the screen keeps the line, once it has one
}

using R = SelectionResult;
INSTANTIATE_TEST_SUITE_P(
    Selections, BoardSelectionTest,
    ::testing::Values(
        SelectCase{"Across", 2, 7, {R::Found, 1, Matches{{0, true}}, 0, false}},
        SelectCase{"AcrossReversed", 7, 2, {R::Found, 1, Matches{{0, true}}, 0, false}},
        SelectCase{"UpAColumn", 45, 5, {R::Found, 8, Matches{{1, true}, {6, true}}, 6, false}},
        SelectCase{"UpLeft", 63, 0, {R::Found, 9, Matches{{2, true}}, 2, false}},
        SelectCase{"DownLeft", 7, 56, {R::Found, 7, Matches{{3, true}}, 3, false}},
        SelectCase{"RemainderOnly", 14, 0, {R::Found, 7, Matches{{4, true}}, 4, false}},
        SelectCase{"NotInOneLine", 0, 10, {R::NotStraight, 0, Matches{}, -1, false}},
        SelectCase{"SingleTile", 20, 20, {R::Found, 1, Matches{{7, true}}, 7, false}},
        SelectCase{"SameDigitsElsewhere", 56, 61, {R::Miss, 1, Matches{}, -1, false}},
        SelectCase{"StraightOnNothing", 0, 1, {R::Miss, 1, Matches{}, -1, false}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(BoardSelection, ANumberFoundBeforeIsFoundAgainByNeitherEndAndCountsNothing) {
    Board b = fixedBoard();
    ASSERT_EQ(b.select(2, 7).result, R::Found);
    EXPECT_EQ(b.select(7, 2),
              (SelectionOutcome{R::AlreadyFound, 1, Matches{{0, false}}, 0, false}));
    EXPECT_EQ(b.select(2, 7).result, R::AlreadyFound);
    // Two entries on one run: both found together, both found before together.
    ASSERT_EQ(b.select(5, 45).matches.size(), 2u);
    EXPECT_EQ(b.select(45, 5),
              (SelectionOutcome{R::AlreadyFound, 8, Matches{{1, false}, {6, false}}, 6, false}));
    EXPECT_EQ(b.foundCount, 3);
}

// A practice-sized board whose last two entries share one run.
Board smallBoard() {
    Board b;
    b.levelType = "8x8";
    b.practiseLevel = 1;
    b.side = 6;
    b.digits = std::string(36, '1');
    b.numbers = {{"11111", 0, 4}, {"11111", 0, 28}, {"11111", 4, 24}, {"11111", 4, 24}};
    return b;
}

TEST(BoardSelection, TheLastFindCompletesTheBoardOnceWhateverFollows) {
    struct Step {
        int32_t from;
        int32_t to;
        SelectionResult result;
        bool completes;
        int32_t foundCount;
        std::optional<int32_t> hint;  // the entry a hint shows afterwards
    };
    const std::vector<Step> steps = {
        {0, 0, R::Miss, false, 0, 0},  // before anything: the first entry
        {0, 4, R::Found, false, 1, 1},
        {0, 1, R::Miss, false, 1, 1},
        {28, 0, R::Found, false, 2, 2},
        {24, 4, R::Found, true, 4, std::nullopt},  // two entries at once, the last two
        // After completion: found before, wrong, not straight; none completes it again.
        {4, 24, R::AlreadyFound, false, 4, std::nullopt},
        {0, 4, R::AlreadyFound, false, 4, std::nullopt},
        {0, 1, R::Miss, false, 4, std::nullopt},
        {0, 8, R::NotStraight, false, 4, std::nullopt},
    };
    Board b = smallBoard();
    EXPECT_FALSE(b.complete());
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.from) + " to " + std::to_string(s.to));
        const SelectionOutcome out = b.select(s.from, s.to);
        EXPECT_EQ(out.result, s.result);
        EXPECT_EQ(out.completesBoard, s.completes);
        EXPECT_EQ(b.foundCount, s.foundCount);
        EXPECT_EQ(b.complete(), s.foundCount == 4);
        EXPECT_EQ(b.hintTarget(), s.hint);
    }
}

TEST(BoardSelection, ABoardWithoutNumbersIsNeverComplete) {
    Board b = smallBoard();
    b.numbers.clear();
    EXPECT_FALSE(b.complete());
    EXPECT_FALSE(b.select(0, 4).completesBoard);
    EXPECT_EQ(b.hintTarget(), std::nullopt);
}

TEST(BoardSelection, AFoundEntryTakesTheColourOfTheLineOverItsRunUntilTheLinesAreCleared) {
    Board b = fixedBoard();
    const SelectionOutcome out = b.select(45, 5);
    b.keepLine({45, 5, out.colour, "Line0"});
    b.select(2, 7);  // found, but its line not kept
    EXPECT_EQ(b.colourOfFind(1), 6);
    EXPECT_EQ(b.colourOfFind(6), 6);
    EXPECT_EQ(b.colourOfFind(0), 0);
    EXPECT_EQ(b.colourOfFind(3), 3);
    b.clearLines();
    EXPECT_EQ(b.colourOfFind(1), 1);
    EXPECT_EQ(b.colourOfFind(6), 6);
}

}  // namespace
}  // namespace model
