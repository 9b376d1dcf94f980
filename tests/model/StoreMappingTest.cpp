// The store mapping against an in-memory store: which keys each change writes, what absent keys
// read as, and the stored board and record read back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/StoreKeys.h"
#include "model/StoreMapping.h"
#include "support/MemoryKeyValueStore.h"
#include "support/SeededDraw.h"

namespace model {
namespace {

using MemoryStore = cin::testing::MemoryKeyValueStore;
using Contents = MemoryStore::Contents;

TEST(StoreMapping, AnEmptyStoreReadsAsAFreshStartAndReadingWritesNothing) {
    const MemoryStore s;
    const Progress p = store::readProgress(s);
    EXPECT_EQ(p.practiseLevels, 0);
    EXPECT_EQ(p.levelType, "");
    EXPECT_EQ(p.levelCounters, (std::array<int32_t, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(p.boardsCompletedOfType, 0);
    EXPECT_EQ(store::chosenCounter(s), 1);
    // Each setting has its own default: sound and straight selection are on when nothing is
    // stored, line patterns are off.
    EXPECT_TRUE(store::soundOn(s));
    EXPECT_TRUE(store::straightSelection(s));
    EXPECT_FALSE(store::linePatterns(s));
    // Filled in beforehand to show that the call clears it. An absent board is no error, so an old
    // reason must not survive and be taken for a new one.
    std::string why = "left over";
    EXPECT_FALSE(store::readBoardInProgress(s, "8x8", 5, why));
    EXPECT_EQ(why, "");
    EXPECT_EQ(store::levelTypesInProgress(s), (std::array<bool, 5>{}));
    EXPECT_FALSE(store::levelTypeToContinue(s));
    why = "left over";
    EXPECT_EQ(store::readStatistics(s, why), Statistics{});
    EXPECT_EQ(why, "");
    EXPECT_TRUE(s.contents.empty());
}

TEST(StoreMapping, ProgressReadsTheChosenTypesOwnCount) {
    // The values all differ, so a read from the wrong key shows. The chosen type's text is itself
    // the key of its count, so 8 comes from "15x15" and the 3 under "8x8" is ignored. Counters
    // come in the order 8, 10, 12, 15, 20, and the absent L10, L12 and L20 read as 1.
    const MemoryStore s(Contents{{"PractiseLevels", 6},
                                 {"LevelType", std::string("15x15")},
                                 {"L8", 4},
                                 {"L15", 9},
                                 {"15x15", 8},
                                 {"8x8", 3}});
    const Progress p = store::readProgress(s);
    EXPECT_EQ(p.practiseLevels, 6);
    EXPECT_EQ(p.levelType, "15x15");
    EXPECT_EQ(p.levelCounters, (std::array<int32_t, 5>{4, 1, 1, 9, 1}));
    EXPECT_EQ(p.boardsCompletedOfType, 8);
    EXPECT_EQ(p.levelShown(), 9);
    EXPECT_EQ(store::chosenCounter(s), p.chosenCounter());
}

TEST(StoreMapping, ChosenCounterReadsLikeTheProgress) {
    // The counter can be had from the store directly or through the progress, and both must agree,
    // also for a type the game does not know and with none chosen. Every counter holds a different
    // number, so picking the wrong one cannot pass unnoticed.
    for (const char* type : {"8x8", "10x10", "12x12", "15x15", "20x20", "9x9", ""}) {
        SCOPED_TRACE(type);
        MemoryStore s(Contents{{"L8", 2}, {"L10", 3}, {"L12", 4}, {"L15", 5}, {"L20", 6}});
        if (*type) store::chooseLevelType(s, type);
        EXPECT_EQ(store::chosenCounter(s), store::readProgress(s).chosenCounter());
    }
}

TEST(StoreMapping, FirstScreensStartPracticeAndSoundOnlyWhenNothingIsStored) {
    MemoryStore fresh;
    store::startPractice(fresh);
    store::startSound(fresh);
    // A stored 0 means sound on, and 1 means off. The second half therefore shows that a player
    // who switched sound off does not get it back when the first screen opens again.
    EXPECT_EQ(fresh.contents, (Contents{{"PractiseLevels", 1}, {"Sound", 0}}));

    MemoryStore played(Contents{{"PractiseLevels", 7}, {"Sound", 1}});
    store::startPractice(played);
    store::startSound(played);
    EXPECT_EQ(played.contents, (Contents{{"PractiseLevels", 7}, {"Sound", 1}}));
}

// The completing find: "PractiseLevels" and exactly the counters the board set are written; the
// count under the type's name waits for countCompletedBoard.
TEST(StoreMapping, ACompletedBoardWritesItsKeys) {
    struct Case {
        const char* what;
        Contents before;
        Contents after;
    };
    // Completing practice level 0, 1 or 2 sets all five counters to the new level, and level 3
    // gives the chosen type 4 and the others 3. From level 4 on only the chosen type's counter
    // goes up by one. The whole contents are compared, so one key written too many fails as surely
    // as one missing.
    const std::vector<Case> cases{
        {"practice level 1: all five counters",
         {{"PractiseLevels", 1}, {"LevelType", std::string("8x8")}},
         {{"PractiseLevels", 2},
          {"LevelType", std::string("8x8")},
          {"L8", 2},
          {"L10", 2},
          {"L12", 2},
          {"L15", 2},
          {"L20", 2}}},
        {"practice level 3 with 12x12",
         {{"PractiseLevels", 3},
          {"LevelType", std::string("12x12")},
          {"L8", 3},
          {"L10", 3},
          {"L12", 3},
          {"L15", 3},
          {"L20", 3},
          {"12x12", 2}},
         {{"PractiseLevels", 4},
          {"LevelType", std::string("12x12")},
          {"L8", 3},
          {"L10", 3},
          {"L12", 4},
          {"L15", 3},
          {"L20", 3},
          {"12x12", 2}}},
        {"after practice: the chosen counter alone, from 1 when absent",
         {{"PractiseLevels", 4}, {"LevelType", std::string("10x10")}},
         {{"PractiseLevels", 5}, {"LevelType", std::string("10x10")}, {"L10", 2}}},
        {"after practice, an unknown type raises L20",
         {{"PractiseLevels", 8}, {"LevelType", std::string("30x30")}, {"L20", 5}},
         {{"PractiseLevels", 9}, {"LevelType", std::string("30x30")}, {"L20", 6}}},
        {"after practice with no type stored: L20",
         {{"PractiseLevels", 4}},
         {{"PractiseLevels", 5}, {"L20", 2}}},
        {"during practice an unknown type writes no counter",
         {{"PractiseLevels", 2}, {"LevelType", std::string("Random")}},
         {{"PractiseLevels", 3}, {"LevelType", std::string("Random")}}},
        {"no practice progress stored",
         {{"LevelType", std::string("20x20")}},
         {{"PractiseLevels", 1},
          {"LevelType", std::string("20x20")},
          {"L8", 1},
          {"L10", 1},
          {"L12", 1},
          {"L15", 1},
          {"L20", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryStore s(c.before);
        const Progress p = store::completeBoard(s);
        EXPECT_EQ(s.contents, c.after);
        // The progress handed back must be what a fresh read gives, so a caller can go on with it
        // without reading the store again.
        EXPECT_EQ(p, store::readProgress(s));
    }
}

TEST(StoreMapping, TheCompletedBoardIsCountedUnderTheLevelTypesOwnName) {
    struct Case {
        Contents before;
        Contents after;
    };
    // The count goes up by one from 0 when absent. At INT32_MAX it wraps to INT32_MIN, which needs
    // care in the code: overflow in signed arithmetic is undefined in C++.
    const std::vector<Case> cases{
        {{{"LevelType", std::string("8x8")}}, {{"LevelType", std::string("8x8")}, {"8x8", 1}}},
        {{{"LevelType", std::string("20x20")}, {"20x20", 41}},
         {{"LevelType", std::string("20x20")}, {"20x20", 42}}},
        // Whatever text the type is, even one that names another key or none at all.
        {{{"LevelType", std::string("L8")}, {"L8", 3}},
         {{"LevelType", std::string("L8")}, {"L8", 4}}},
        {{}, {{"", 1}}},
        {{{"LevelType", std::string("12x12")}, {"12x12", INT32_MAX}},
         {{"LevelType", std::string("12x12")}, {"12x12", INT32_MIN}}},
    };
    for (const Case& c : cases) {
        MemoryStore s(c.before);
        store::countCompletedBoard(s);
        EXPECT_EQ(s.contents, c.after);
    }
}

// Three practice boards and the first real one, as the store shows them after each board.
TEST(StoreMapping, TheStoreThroughThePracticeBoards) {
    MemoryStore s;
    store::startPractice(s);
    store::chooseLevelType(s, "8x8");
    // Builds the five counters with L8 apart from the rest, because 8x8 is the type played here
    // and the only one to move ahead.
    const auto counters = [](int32_t l8, int32_t others) {
        return Contents{
            {"L8", l8}, {"L10", others}, {"L12", others}, {"L15", others}, {"L20", others}};
    };
    struct Row {
        int32_t practiseLevels;
        Contents counters;
        int32_t count;
    };
    // The store carries over from row to row. The first two boards raise all counters alike; the
    // third completes practice level 3 and splits them, 4 for L8 and 3 for the others. The fourth
    // is past practice and raises L8 alone, while the count under "8x8" has grown with each board.
    const std::vector<Row> rows{{2, counters(2, 2), 1},
                                {3, counters(3, 3), 2},
                                {4, counters(4, 3), 3},
                                {5, counters(5, 3), 4}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.practiseLevels);
        store::completeBoard(s);
        store::countCompletedBoard(s);
        Contents expected = r.counters;
        expected["PractiseLevels"] = r.practiseLevels;
        expected["LevelType"] = std::string("8x8");
        expected["8x8"] = r.count;
        EXPECT_EQ(s.contents, expected);
    }
}

TEST(StoreMapping, Settings) {
    struct Case {
        Contents stored;
        bool sound, straight, patterns, distinct, confirm;
    };
    // Sound is stored the other way round from the rest: only 0 or an absent key is on, so 2 reads
    // as off. For the other four any value but 0 is on, negative ones included. Line patterns are
    // the only setting that is off by default.
    const std::vector<Case> cases{
        {{}, true, true, false, true, true},
        {{{"Sound", 0},
          {"SelectionSnap", 1},
          {"LinePatterns", 1},
          {"DistinctNumbers", 1},
          {"ConfirmClear", 1}},
         true,
         true,
         true,
         true,
         true},
        {{{"Sound", 1},
          {"SelectionSnap", 0},
          {"LinePatterns", 0},
          {"DistinctNumbers", 0},
          {"ConfirmClear", 0}},
         false,
         false,
         false,
         false,
         false},
        {{{"Sound", 2},
          {"SelectionSnap", -3},
          {"LinePatterns", 7},
          {"DistinctNumbers", -1},
          {"ConfirmClear", 2}},
         false,
         true,
         true,
         true,
         true},
    };
    for (const Case& c : cases) {
        const MemoryStore s(c.stored);
        EXPECT_EQ(store::soundOn(s), c.sound);
        EXPECT_EQ(store::straightSelection(s), c.straight);
        EXPECT_EQ(store::linePatterns(s), c.patterns);
        EXPECT_EQ(store::distinctNumbers(s), c.distinct);
        EXPECT_EQ(store::confirmClear(s), c.confirm);
    }
    MemoryStore s;
    store::setSoundOn(s, false);
    EXPECT_EQ(s.contents, (Contents{{"Sound", 1}}));
    store::setSoundOn(s, true);
    EXPECT_EQ(s.contents, (Contents{{"Sound", 0}}));
}

TEST(StoreMapping, TheReviewPromptsCountWrapsAround) {
    const std::vector<std::pair<Contents, int32_t>> cases{
        {{}, 1},
        {{{"timesLaunched", 3}}, 4},
        {{{"timesLaunched", -1}}, 0},
        {{{"timesLaunched", INT32_MAX}}, INT32_MIN}};
    // The new count is both returned and stored, and an absent key counts from 0. A stored -1
    // gives 0, so negative values are counted on from as they are.
    for (const auto& [before, n] : cases) {
        MemoryStore s(before);
        EXPECT_EQ(store::countLevelForReview(s), n);
        EXPECT_EQ(s.contents, (Contents{{"timesLaunched", n}}));
    }
}

TEST(StoreMapping, TheRecordOfCompletedBoards) {
    Statistics stats;
    stats.recordCompletion(10, 31.5, 19000);
    MemoryStore s;
    store::writeStatistics(s, stats);
    EXPECT_EQ(s.contents,
              (Contents{{"BoardStatistics",
                         std::string(R"({"lastDay":19000,"streak":1,"times":{"10":[31500]}})")}}));
    std::string why;
    EXPECT_EQ(store::readStatistics(s, why), stats);
    EXPECT_EQ(why, "");

    // An unreadable record reads as empty and says why; it stays stored until the next write.
    s.setString("BoardStatistics", R"({"times": {"8": ["fast"]}})");
    // The reason is what tells this case from an absent record: both read as empty statistics, but
    // an absent one leaves the reason blank.
    EXPECT_EQ(store::readStatistics(s, why), Statistics{});
    EXPECT_NE(why, "");
    EXPECT_EQ(s.getString("BoardStatistics"), R"({"times": {"8": ["fast"]}})");
    // An integer under the key is no record either.
    s.setInt("BoardStatistics", 5);
    EXPECT_EQ(store::readStatistics(s, why), Statistics{});
    EXPECT_NE(why, "");
}

// A board made for `type` at `practiseLevel` with its first number found (a board in progress).
Board boardInProgress(const std::string& type, int32_t practiseLevel, uint64_t seed = 7) {
    // The seed is fixed, so the same type, level and seed make the same board on each run and a
    // failure can be repeated.
    cin::testing::SeededDraw draw{seed};
    Board b = Board::make(type, practiseLevel, draw);
    const HiddenNumber first = b.numbers.front();
    // Selected from its end back to its start, which finds the number just as well. One find makes
    // the board differ from an untouched one, and the time of 12.25 s is exact in binary, so it
    // can be written as text and read back without a rounding difference.
    b.select(first.end, first.start);
    b.secondsPlayed = 12.25;
    return b;
}

TEST(StoreMapping, EachLevelTypeAndThePracticeKeepTheirOwnBoardInProgress) {
    const Board eight = boardInProgress("8x8", 5);
    const Board twenty = boardInProgress("20x20", 6);
    const Board practice = boardInProgress("10x10", 2);
    MemoryStore s(Contents{{"PractiseLevels", 9}});
    for (const Board* b : {&eight, &twenty}) store::keepBoardInProgress(s, *b);
    // Keeping a board writes two keys, its own slot and "LastBoardPlayed", and leaves the progress
    // alone. The 20x20 board was kept last, so it is the one named.
    EXPECT_EQ(s.contents, (Contents{{"PractiseLevels", 9},
                                    {"BoardInProgress_8x8", eight.toJson()},
                                    {"BoardInProgress_20x20", twenty.toJson()},
                                    {"LastBoardPlayed", std::string("20x20")}}));
    std::string why;
    // Progress has moved on since they were made: each level type takes up its own.
    EXPECT_EQ(store::readBoardInProgress(s, "8x8", 9, why), eight);
    EXPECT_EQ(store::readBoardInProgress(s, "20x20", 9, why), twenty);
    EXPECT_FALSE(store::readBoardInProgress(s, "10x10", 9, why));
    EXPECT_EQ(store::levelTypesInProgress(s),
              (std::array<bool, 5>{true, false, false, false, true}));
    EXPECT_EQ(store::levelTypeToContinue(s), "20x20");

    // Playing the 8x8 board again makes it the last one played.
    store::keepBoardInProgress(s, eight);
    EXPECT_EQ(store::levelTypeToContinue(s), "8x8");
    // A completed (or untouched) 8x8 board leaves the 20x20 one, and nothing to continue.
    store::dropBoardInProgress(s, "8x8", 10);
    EXPECT_FALSE(s.has("BoardInProgress_8x8"));
    // Dropping one type's board must not touch another's slot. Even so the 20x20 board is not
    // offered in its place: what to continue follows the last board played, with no falling back
    // to others still kept.
    EXPECT_EQ(store::readBoardInProgress(s, "20x20", 10, why), twenty);
    EXPECT_FALSE(store::levelTypeToContinue(s));

    // The practice board has a slot of its own, whatever level type it was played on.
    MemoryStore p(Contents{{"PractiseLevels", 2}});
    store::keepBoardInProgress(p, practice);
    EXPECT_TRUE(p.has("BoardInProgress_practice"));
    // Asked for with 15x15 although it was made on 10x10: in practice the level decides, not the
    // type. At level 3 the board of level 2 no longer fits and is not returned.
    EXPECT_EQ(store::readBoardInProgress(p, "15x15", 2, why), practice);
    EXPECT_FALSE(store::readBoardInProgress(p, "15x15", 3, why));  // the next practice board
    EXPECT_EQ(store::levelTypeToContinue(p), "10x10");
    EXPECT_EQ(store::levelTypesInProgress(p), (std::array<bool, 5>{}));  // no size marked
    // The offer is checked against the progress in the store, so a practice board left over from
    // an earlier level is not offered once the level has moved on.
    p.setInt("PractiseLevels", 3);
    EXPECT_FALSE(store::levelTypeToContinue(p));
}

TEST(StoreMapping, AnUnreadableBoardInProgressSaysWhyAndIsNotOffered) {
    // The slot holds valid JSON that is not a complete board. The key exists and is named as the
    // last played, so finding it is not enough: the text has to be read as a board before a type
    // is marked or offered.
    MemoryStore s(Contents{{"PractiseLevels", 5},
                           {"BoardInProgress_12x12", std::string("{\"side\": 12}")},
                           {"LastBoardPlayed", std::string("12x12")}});
    std::string why;
    EXPECT_FALSE(store::readBoardInProgress(s, "12x12", 5, why));
    EXPECT_NE(why, "");
    EXPECT_EQ(store::levelTypesInProgress(s), (std::array<bool, 5>{}));
    EXPECT_FALSE(store::levelTypeToContinue(s));
    // A readable read afterwards says nothing went wrong.
    store::keepBoardInProgress(s, boardInProgress("12x12", 5));
    ASSERT_TRUE(store::readBoardInProgress(s, "12x12", 5, why));
    EXPECT_EQ(why, "");
    // The last slot named may hold nothing at all.
    s.setString("LastBoardPlayed", "15x15");
    // The 12x12 board kept above is still there and readable, but the slot named is the one that
    // counts.
    EXPECT_FALSE(store::levelTypeToContinue(s));
}

TEST(StoreMapping, TheSingleBoardOfEarlierVersionsIsTakenUpIntoItsSlot) {
    const Board twenty = boardInProgress("20x20", 6);
    // The older layout has one key with no type in its name and no "LastBoardPlayed", so the type
    // can only be learned from the board itself.
    const Contents earlier{{"PractiseLevels", 8}, {"BoardInProgress", twenty.toJson()}};
    MemoryStore s(earlier);
    std::string why;
    // Read where it is, and offered, before anything is written.
    EXPECT_EQ(store::readBoardInProgress(s, "20x20", 8, why), twenty);
    // The board found under the old key is for 20x20, so 8x8 has none. That is an ordinary answer
    // and leaves the reason blank.
    EXPECT_FALSE(store::readBoardInProgress(s, "8x8", 8, why));
    EXPECT_EQ(why, "");
    EXPECT_EQ(store::levelTypesInProgress(s),
              (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_EQ(store::levelTypeToContinue(s), "20x20");
    EXPECT_EQ(s.contents, earlier);

    // Another board kept, or dropped: the earlier one moves to its own key and stays.
    const Board eight = boardInProgress("8x8", 8);
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "dropped");
        // Each pass starts from its own copy of the old contents, since the first write already
        // moves the board.
        MemoryStore t(earlier);
        if (keep)
            store::keepBoardInProgress(t, eight);
        else
            store::dropBoardInProgress(t, "8x8", 8);
        EXPECT_FALSE(t.has("BoardInProgress"));
        EXPECT_EQ(t.getString("BoardInProgress_20x20"), twenty.toJson());
        EXPECT_EQ(store::readBoardInProgress(t, "20x20", 9, why), twenty);
        // After keeping the 8x8 board, that one was played last. After a drop nothing newer has
        // been played, so the moved 20x20 board is still the one to continue; losing track of it
        // in the move would hide a board the player had been offered before.
        EXPECT_EQ(store::levelTypeToContinue(t), keep ? "8x8" : "20x20");
    }

    // An unreadable one says why wherever it is read, and goes at the first write.
    MemoryStore bad(Contents{{"PractiseLevels", 8}, {"BoardInProgress", 7}});
    // Being unreadable, the value cannot say which type it belongs to, so the reason is given even
    // when 8x8 is asked for.
    EXPECT_FALSE(store::readBoardInProgress(bad, "8x8", 8, why));
    EXPECT_NE(why, "");
    EXPECT_FALSE(store::levelTypeToContinue(bad));
    store::dropBoardInProgress(bad, "8x8", 8);
    // Only the progress remains: the unreadable value is removed, not moved to a slot, and no last
    // board is named.
    EXPECT_EQ(bad.contents, (Contents{{"PractiseLevels", 8}}));
}

}  // namespace
}  // namespace model
