// The player's progress on plain values: the practice boards and one board of each size, what a
// completed board sets, and the counter the level label shows.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/Progress.h"

namespace model {
namespace {

using Counters = std::array<int32_t, 5>;
// completeBoard returns one flag for each level counter, in the order 8x8, 10x10, 12x12, 15x15,
// 20x20, telling which counters it set. All five are set while the new practice level is 3 or less
// and the chosen type is known; otherwise at most one is.
constexpr Progress::CountersSet kAll{true, true, true, true, true};
// Value-initialised, so every flag is false.
constexpr Progress::CountersSet kNone{};

// Builds a progress directly, without playing up to it. The count of completed boards defaults to
// 0, as most cases do not depend on it.
Progress at(int32_t practiseLevels, std::string type, Counters counters, int32_t completed = 0) {
    Progress p;
    p.practiseLevels = practiseLevels;
    p.levelType = std::move(type);
    p.levelCounters = counters;
    p.boardsCompletedOfType = completed;
    return p;
}

// One board completed after another with "8x8" chosen throughout, from a fresh start.
TEST(ProgressTable, ThroughThePracticeBoardsIntoTheFirstRealBoard) {
    // The change comes at the third board: practiseLevels goes from 3 to 4, so the counters stop
    // following it together and only the 8x8 counter moves, from 3 to 4.
    struct Row {
        const char* board;
        bool practiceBefore;
        int32_t practiseLevelsAfter;
        Counters countersAfter;
        Progress::CountersSet set;
        int32_t completedAfter;
    };
    const std::vector<Row> rows{
        {"practice level 1", true, 2, {2, 2, 2, 2, 2}, kAll, 1},
        {"practice level 2", true, 3, {3, 3, 3, 3, 3}, kAll, 2},
        {"practice level 3", true, 4, {4, 3, 3, 3, 3}, {true, false, false, false, false}, 3},
        {"first 8x8 board", false, 5, {5, 3, 3, 3, 3}, {true, false, false, false, false}, 4},
    };
    // The same progress runs through all rows, so each row starts from what the one before left
    // and their order matters.
    Progress p = at(1, "8x8", {1, 1, 1, 1, 1});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.board);
        EXPECT_EQ(p.practice(), r.practiceBefore);
        EXPECT_EQ(p.rules().practice, r.practiceBefore);
        // Read before the board is completed, the label shows one more than the boards finished so
        // far: with 0 finished it shows 1, which is also the count after this row.
        EXPECT_EQ(p.levelShown(), r.completedAfter);
        // Completing and counting are two separate calls. completeBoard moves the practice level
        // and the counters, and boardsCompletedOfType only rises with countCompletedBoard.
        EXPECT_EQ(p.completeBoard(), r.set);
        p.countCompletedBoard();
        EXPECT_EQ(p.practiseLevels, r.practiseLevelsAfter);
        EXPECT_EQ(p.levelCounters, r.countersAfter);
        EXPECT_EQ(p.boardsCompletedOfType, r.completedAfter);
    }
}

// What one completed board changes, from the progress before it.
TEST(ProgressTable, OneCompletedBoard) {
    struct Case {
        const char* what;
        Progress before;
        int32_t practiseLevelsAfter;
        Counters countersAfter;
        // The flags tell which counters were written, not which changed: from practice level 0 all
        // five are set to 1, which they already were, and all five flags are true.
        Progress::CountersSet set;
    };
    const Counters practiceDone{3, 3, 3, 3, 3};
    // An unknown type is treated differently by phase. During practice it leaves all counters
    // alone, while after practice it raises the last one, the 20x20 counter. The 12x12 case starts
    // from unequal counters to show that the chosen one is raised by one (5 to 6) and not set to
    // the practice level, which becomes 10.
    const std::vector<Case> cases{
        {"8x8 after practice",
         at(4, "8x8", practiceDone),
         5,
         {4, 3, 3, 3, 3},
         {true, false, false, false, false}},
        {"10x10 after practice",
         at(4, "10x10", practiceDone),
         5,
         {3, 4, 3, 3, 3},
         {false, true, false, false, false}},
        {"12x12 after practice",
         at(9, "12x12", {7, 2, 5, 3, 3}),
         10,
         {7, 2, 6, 3, 3},
         {false, false, true, false, false}},
        {"15x15 after practice",
         at(4, "15x15", practiceDone),
         5,
         {3, 3, 3, 4, 3},
         {false, false, false, true, false}},
        {"20x20 after practice",
         at(4, "20x20", practiceDone),
         5,
         {3, 3, 3, 3, 4},
         {false, false, false, false, true}},
        {"practice level 3 with 12x12",
         at(3, "12x12", {3, 3, 3, 3, 3}),
         4,
         {3, 3, 4, 3, 3},
         {false, false, true, false, false}},
        {"an unknown type after practice counts as the largest board",
         at(4, "9x9", practiceDone),
         5,
         {3, 3, 3, 3, 4},
         {false, false, false, false, true}},
        {"no type chosen after practice",
         at(6, "", {5, 3, 3, 3, 3}),
         7,
         {5, 3, 3, 3, 4},
         {false, false, false, false, true}},
        {"an unknown type during practice leaves the counters",
         at(1, "L8", {1, 1, 1, 1, 1}),
         2,
         {1, 1, 1, 1, 1},
         kNone},
        {"during practice every counter follows, whatever it was",
         at(2, "20x20", {9, 1, 4, 1, 1}),
         3,
         {3, 3, 3, 3, 3},
         kAll},
        {"nothing stored yet: practice level 0",
         at(0, "8x8", {1, 1, 1, 1, 1}),
         1,
         {1, 1, 1, 1, 1},
         kAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Works on a copy, so c.before still holds the starting values for the comparisons below.
        Progress p = c.before;
        EXPECT_EQ(p.completeBoard(), c.set);
        EXPECT_EQ(p.practiseLevels, c.practiseLevelsAfter);
        EXPECT_EQ(p.levelCounters, c.countersAfter);
        // The boards completed of the type are counted a moment later, not by the find.
        EXPECT_EQ(p.boardsCompletedOfType, c.before.boardsCompletedOfType);
        EXPECT_EQ(p.levelType, c.before.levelType);
    }
}

TEST(ProgressTable, StoredFiguresAtTheirLimitWrapAroundRatherThanOverflow) {
    // Both practiseLevels and the chosen counter start at the largest int32_t. Adding 1 in plain
    // signed arithmetic would be undefined behaviour in C++, so the sum has to wrap in a defined
    // way.
    Progress p = at(INT32_MAX, "15x15", {3, 3, 3, INT32_MAX, 3});
    p.completeBoard();
    EXPECT_EQ(p.practiseLevels, INT32_MIN);
    // Wrapped round, the progress reads as practice again.
    EXPECT_TRUE(p.practice());
}

TEST(ProgressTable, TheLevelLabelsCounterAndThePracticeCounters) {
    struct Case {
        std::string type;
        Counters counters;
        int32_t chosen;
        bool inPractice;
    };
    // Names must match exactly: "8X8", "6x6" and the empty type all read the last counter. The
    // counters are in practice only while all five are 3 or less, so a single 4 in the last place
    // ends it even when the chosen counter is 3.
    const std::vector<Case> cases{
        {"8x8", {4, 5, 6, 7, 8}, 4, false},   {"10x10", {4, 5, 6, 7, 8}, 5, false},
        {"12x12", {4, 5, 6, 7, 8}, 6, false}, {"15x15", {4, 5, 6, 7, 8}, 7, false},
        {"20x20", {4, 5, 6, 7, 8}, 8, false}, {"6x6", {4, 5, 6, 7, 8}, 8, false},
        {"", {1, 1, 1, 1, 2}, 2, true},       {"8x8", {3, 3, 3, 3, 3}, 3, true},
        {"10x10", {3, 3, 3, 3, 4}, 3, false}, {"8X8", {3, 1, 1, 1, 9}, 9, false},
        {"12x12", {-5, 0, 1, 2, 3}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // practiseLevels is 5 throughout, which is past practice, so a true countersInPractice
        // here comes from the counters alone.
        const Progress p = at(5, c.type, c.counters);
        EXPECT_EQ(p.chosenCounter(), c.chosen);
        EXPECT_EQ(p.countersInPractice(), c.inPractice);
    }
}

}  // namespace
}  // namespace model
