// Undo, redo and restart of finds on a coded board: undo takes back the last find and its line
// and counts nothing twice, redo brings it again, restart keeps the digits and numbers, and a
// completed board stays as it is.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/BoardCode.h"
#include "model/FindHistory.h"

namespace model {
namespace {

// The board and history as the game screen keeps them: a selection becomes a find on the
// board, the find's line is kept, and the history records both.
struct Play {
    Board board = boardFromCode({"8x8", 4711});
    FindHistory history;

    SelectionOutcome select(int32_t from, int32_t to) {
        SelectionOutcome out = board.select(from, to);
        std::optional<FoundLine> line;
        if (out.keepsLine()) {
            line = FoundLine{from, to, out.colour, "line" + std::to_string(board.lines.size())};
            board.keepLine(*line);
        }
        history.record(out, line);
        return out;
    }
    // Number `k` found from its end to its start, as a player may drag it.
    SelectionOutcome find(int32_t k) {
        const HiddenNumber& h = board.numbers[size_t(k)];
        return select(h.end, h.start);
    }
    std::vector<int32_t> found() const {
        std::vector<int32_t> out;
        for (size_t k = 0; k < board.numbers.size(); ++k)
            if (board.numbers[k].found) out.push_back(int32_t(k));
        return out;
    }
    std::vector<int32_t> lineColours() const {
        std::vector<int32_t> out;
        for (const FoundLine& l : board.lines) out.push_back(l.colour);
        return out;
    }
};

struct HistoryCase {
    const char* steps;           // "fK" finds number K, "u" undo, "r" redo, "x" restart, "m" a miss
    std::vector<int32_t> found;  // positions found afterwards
    std::vector<int32_t> lineColours;  // of the lines kept, in order
    bool canUndo;
    bool canRedo;
};

const HistoryCase kCases[] = {
    {"f2 f0 f5", {0, 2, 5}, {2, 0, 5}, true, false},
    {"f2 f0 f5 u", {0, 2}, {2, 0}, true, true},
    {"f2 f0 f5 u u", {2}, {2}, true, true},
    {"f2 f0 f5 u u u", {}, {}, false, true},
    {"f2 f0 f5 u u u u", {}, {}, false, true},  // nothing further back
    {"f2 f0 f5 u u r", {0, 2}, {2, 0}, true, true},
    {"f2 f0 f5 u u r r", {0, 2, 5}, {2, 0, 5}, true, false},
    {"f2 f0 f5 u u r r r", {0, 2, 5}, {2, 0, 5}, true, false},  // nothing further on
    {"f2 f0 f5 u u u r r r", {0, 2, 5}, {2, 0, 5}, true, false},
    {"f2 f0 f5 u f7", {0, 2, 7}, {2, 0, 7}, true, false},  // a new find: no redo
    {"f2 f0 f5 u f5", {0, 2, 5}, {2, 0, 5}, true, false},  // found again by hand
    {"f2 f0 f5 u m", {0, 2}, {2, 0}, true, true},          // a miss changes nothing
    {"f2 f0 f5 f0", {0, 2, 5}, {2, 0, 5}, true, false},    // found before: not a find
    {"f2 f0 f5 f0 u", {0, 2}, {2, 0}, true, true},
    {"f2 f0 f5 x", {}, {}, false, false},
    {"f2 f0 f5 u x r", {}, {}, false, false},
    {"f2 f0 f5 x f1", {1}, {1}, true, false},
};

TEST(FindHistoryTest, UndoAndRedoWalkTheFindsOfABoardWithThreeFinds) {
    for (const HistoryCase& c : kCases) {
        SCOPED_TRACE(c.steps);
        Play p;
        const Board untouched = p.board;
        std::istringstream steps{c.steps};
        for (std::string step; steps >> step;) {
            if (step[0] == 'f') p.find(std::stoi(step.substr(1)));
            if (step == "u") p.history.undo(p.board);
            if (step == "r") p.history.redo(p.board);
            if (step == "x") p.history.restart(p.board);
            if (step == "m") p.select(0, 1);
            ASSERT_EQ(p.board.fault(), "") << "after " << step;
        }
        EXPECT_EQ(p.found(), c.found);
        EXPECT_EQ(p.board.foundCount, int32_t(c.found.size())) << "each number counted once";
        EXPECT_EQ(p.lineColours(), c.lineColours);
        EXPECT_EQ(p.history.canUndo(p.board), c.canUndo);
        EXPECT_EQ(p.history.canRedo(p.board), c.canRedo);
        EXPECT_EQ(p.board.digits, untouched.digits);
        EXPECT_EQ(p.board.side, untouched.side);
    }
}

TEST(FindHistoryTest, UndoSaysWhatItTookBackAndRedoRestoresTheBoardExactly) {
    Play p;
    p.find(2);
    p.find(0);
    p.find(5);
    const Board threeFinds = p.board;
    const std::optional<Find> back = p.history.undo(p.board);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->positions, std::vector<int32_t>{5});
    ASSERT_TRUE(back->line);
    EXPECT_EQ(back->line->name, "line2");
    EXPECT_EQ(p.history.redo(p.board), back);
    EXPECT_EQ(p.board, threeFinds);
}

TEST(FindHistoryTest, OneSelectionOverTwoNumbersIsOneFindTakenBackWhole) {
    Play p;
    // A second listed number with the same ends: one drag finds both.
    p.board.numbers[4].start = p.board.numbers[3].start;
    p.board.numbers[4].end = p.board.numbers[3].end;
    p.board.numbers[4].digits = p.board.numbers[3].digits;
    p.find(1);
    const SelectionOutcome both = p.find(3);
    ASSERT_EQ(both.matches.size(), 2u);
    EXPECT_EQ(p.board.foundCount, 3);
    const std::optional<Find> back = p.history.undo(p.board);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->positions, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(p.found(), std::vector<int32_t>{1});
    EXPECT_EQ(p.board.foundCount, 1);
    EXPECT_EQ(p.board.lines.size(), 1u);
}

TEST(FindHistoryTest, ACompletedBoardCannotBeUndoneNorRestarted) {
    Play p;
    const int32_t n = int32_t(p.board.numbers.size());
    for (int32_t k = 0; k < n; ++k) p.find(k);
    ASSERT_TRUE(p.board.complete());
    const Board completed = p.board;
    EXPECT_FALSE(p.history.canUndo(p.board));
    EXPECT_EQ(p.history.undo(p.board), std::nullopt);
    EXPECT_FALSE(p.history.restart(p.board));
    EXPECT_EQ(p.board, completed);
}

TEST(FindHistoryTest, UndoNeverReachesPastACompletion) {
    Play p;
    const int32_t n = int32_t(p.board.numbers.size());
    for (int32_t k = 0; k < n - 1; ++k) p.find(k);
    // Back and forth before the last number: the board is never complete.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(p.history.undo(p.board));
        ASSERT_TRUE(p.history.redo(p.board));
        EXPECT_FALSE(p.board.complete());
    }
    EXPECT_TRUE(p.find(n - 1).completesBoard);
    EXPECT_EQ(p.board.foundCount, n);
    EXPECT_FALSE(p.history.canUndo(p.board));
    EXPECT_FALSE(p.history.canRedo(p.board));
    EXPECT_EQ(p.history.undo(p.board), std::nullopt);
    EXPECT_EQ(p.board.foundCount, n);
    EXPECT_FALSE(p.find(n - 1).completesBoard) << "found again: no second completion";
}

TEST(FindHistoryTest, RestartKeepsTheDigitsNumbersAndPlayTime) {
    Play p;
    p.board.secondsPlayed = 42.5;
    p.find(2);
    p.find(0);
    p.find(5);
    EXPECT_TRUE(p.history.restart(p.board));
    Board fresh = boardFromCode({"8x8", 4711});
    fresh.secondsPlayed = 42.5;
    EXPECT_EQ(p.board, fresh);
    EXPECT_EQ(p.history.findsToUndo(), 0u);
    EXPECT_EQ(p.history.findsToRedo(), 0u);
}

TEST(FindHistoryTest, FindsWhoseLinesWereClearedAreTakenBackWithoutALine) {
    Play p;
    p.find(2);
    p.find(0);
    p.board.clearLines();
    const std::optional<Find> back = p.history.undo(p.board);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->positions, std::vector<int32_t>{0});
    EXPECT_EQ(back->line, std::nullopt);
    p.history.redo(p.board);
    EXPECT_EQ(p.found(), (std::vector<int32_t>{0, 2}));
    EXPECT_TRUE(p.board.lines.empty()) << "no line comes back that was cleared";
}

TEST(FindHistoryTest, AKeptBoardIsTakenUpWithItsLinesAsItsFinds) {
    Play p;
    p.find(2);
    p.find(0);
    p.board.clearLines();
    p.find(5);
    p.find(7);
    std::string why;
    std::optional<Board> kept = Board::fromJson(p.board.toJson(), why);
    ASSERT_TRUE(kept) << why;
    FindHistory taken = FindHistory::ofBoard(*kept);
    EXPECT_EQ(taken.findsToUndo(), 2u) << "the finds whose lines are kept";
    EXPECT_EQ(taken.undo(*kept)->positions, std::vector<int32_t>{7});
    EXPECT_EQ(taken.undo(*kept)->positions, std::vector<int32_t>{5});
    EXPECT_EQ(taken.undo(*kept), std::nullopt);
    EXPECT_EQ(kept->foundCount, 2);
    EXPECT_EQ(kept->fault(), "");
}

}  // namespace
}  // namespace model
