// Finds and completion as the player sees, hears and keeps them: a find from either end, two
// entries on one run, numbers found before, sound switched off, progress through the practice
// levels, completion once per board, and the board's controls.
#include "platform/settings_override.h"
#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

class MatchTest : public BoardFixture {
  protected:
    int pref(const std::string& key, int fallback = 0) {
        return app->prefs().getInt(key, fallback);
    }
    // The last list entry whose run no other entry repeats.
    size_t uniqueEntry() {
        const std::vector<model::HiddenNumber>& n = board().numbers;
        for (size_t k = n.size(); k-- > 0;) {
            bool alone = true;
            for (size_t j = 0; j < n.size(); ++j)
                alone = alone && (j == k || !n[j].joinedBy(n[k].start, n[k].end));
            if (alone) return k;
        }
        ADD_FAILURE() << "every run is listed twice";
        return 0;
    }
    std::vector<int> counters() {
        return {pref("L8", 1), pref("L10", 1), pref("L12", 1), pref("L15", 1), pref("L20", 1)};
    }
    // Finds every number, waits for the won popup and goes on to the next board.
    void completeAndGoOn() {
        findAll();
        app->stepSeconds(1.5);
        ASSERT_TRUE(app->find("WonPopup")->activeSelf());
        ASSERT_TRUE(app->click("NextLevelButton"));
        app->step();
        ASSERT_TRUE(GameManager::current);
    }
};

TEST_F(MatchTest, ANumberIsFoundFromEitherEndAndKeepsItsLineInItsListColour) {
    play(4, "8x8");
    const size_t k = uniqueEntry();
    const model::HiddenNumber h = number(k);
    drag(h.end, h.start);
    EXPECT_TRUE(found(int(k)));
    EXPECT_EQ(gm().listLabel(int(k))->color, (Color{0.3f, 0.3f, 0.3f, 0.3f}));
    EXPECT_EQ(founds(), 1);
    const auto& lines = gm().lineDrawer->selectionLines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->material, gm().foundMaterials[k]);
    EXPECT_EQ(tilesJoinedBy(*lines[0]), std::make_pair(h.end, h.start));
    // The kept board has the find and its line as it was drawn.
    EXPECT_EQ(board().foundCount, 1);
    ASSERT_EQ(board().lines.size(), 1u);
    EXPECT_EQ(board().lines[0].from, h.end);
    EXPECT_EQ(board().lines[0].colour, int32_t(k));
    EXPECT_EQ(board().lines[0].name, lines[0]->object()->name());
}

TEST_F(MatchTest, TwoEntriesOfOneRunAreFoundTogetherWithASoundEach) {
    playWithSharedRun(2, 6);
    find(2);
    EXPECT_EQ(board().foundCount, 2);
    EXPECT_EQ(founds(), 2);
    EXPECT_TRUE(found(2));
    EXPECT_TRUE(found(6));
    EXPECT_EQ(linesOnBoard(), 1u);
    // The line takes the last matching entry's colour.
    ASSERT_EQ(gm().lineDrawer->selectionLines.size(), 1u);
    EXPECT_EQ(gm().lineDrawer->selectionLines[0]->material, gm().foundMaterials[6]);
}

TEST_F(MatchTest, ANumberFoundBeforeLosesItsNewLineOnceAndCountsNothing) {
    playWithSharedRun(2, 6);
    find(2);
    drag(number(2).end, number(2).start);
    EXPECT_EQ(board().foundCount, 2);
    EXPECT_EQ(wrongs(), 2);  // once per matching entry
    // The first line stays; only the new one went.
    EXPECT_EQ(linesOnBoard(), 1u);
    EXPECT_EQ(gm().lineDrawer->selectionLines.size(), 1u);
    EXPECT_EQ(board().lines.size(), 1u);
    EXPECT_TRUE(found(2));
}

TEST_F(MatchTest, WithSoundOffNothingPlaysButFindsAndProgressWorkTheSame) {
    open(4, "8x8");
    app->prefs().setInt("Sound", 1);
    app->load(3);
    findAll();
    drag(0, 10);  // and a wrong one
    drag(0, 1);
    app->stepSeconds(1.5);
    EXPECT_TRUE(app->audio().oneShots().empty());
    EXPECT_EQ(board().foundCount, 9);
    EXPECT_EQ(pref("L8", 1), 2);
    EXPECT_TRUE(app->find("WonPopup")->activeSelf());
}

TEST_F(MatchTest, ABoardCompletesOnceHoweverManySelectionsFollow) {
    play(4, "10x10");
    for (size_t k = 0; k < 8; ++k) find(k);
    EXPECT_EQ(pref("PractiseLevels"), 4);  // eight of nine found: not complete yet
    find(8);
    EXPECT_EQ(pref("PractiseLevels"), 5);
    EXPECT_EQ(pref("L10", 1), 2);
    app->stepSeconds(1.3);
    EXPECT_FALSE(app->find("WonPopup")->activeSelf());
    // Selections go on meanwhile: found before, or wrong, they leave the counters alone.
    find(0);
    drag(0, 1);
    app->stepSeconds(0.2);
    EXPECT_TRUE(app->find("WonPopup")->activeSelf());
    app->stepSeconds(3);
    EXPECT_EQ(pref("PractiseLevels"), 5);
    EXPECT_EQ(pref("L10", 1), 2);
    EXPECT_EQ(pref("10x10"), 1);
    EXPECT_EQ(pref("timesLaunched"), 1);
    EXPECT_EQ(completes(), 1);
}

// The board is counted under its level type once, whenever the screen is left after the
// completing find.
TEST_F(MatchTest, ACompletedBoardIsCountedOnceHoweverSoonTheScreenIsLeft) {
    for (const double waited : {0.0, 1.0, 1.6}) {
        SCOPED_TRACE("left after " + std::to_string(waited) + " s");
        play(4, "12x12");
        findAll();
        app->stepSeconds(waited);
        // The back key: from the board, or from the won popup once it shows.
        app->key(Key::Escape);
        app->step();
        ASSERT_EQ(app->world().activeScreen(), 2);
        EXPECT_EQ(pref("12x12"), 1);
        EXPECT_EQ(pref("L12", 1), 2);
        app->stepSeconds(2);
        app->load(3);
        EXPECT_EQ(pref("12x12"), 1);
        EXPECT_EQ(gm().levelText->text, "2");
    }
}

TEST_F(MatchTest, PracticeLevelsLeadIntoTheFirstEightByEightBoard) {
    play(0, "8x8", 21);
    struct Row {
        int practiceLevel;
        std::vector<int> counters;
        int completed;
    };
    const std::vector<Row> table = {{2, {2, 2, 2, 2, 2}, 1},
                                    {3, {3, 3, 3, 3, 3}, 2},
                                    {4, {4, 3, 3, 3, 3}, 3},
                                    {5, {5, 3, 3, 3, 3}, 4}};
    for (size_t board = 0; board < table.size(); ++board) {
        SCOPED_TRACE("board " + std::to_string(board + 1));
        EXPECT_EQ(app->find("container")->childCount(), board < 3 ? 36u : 64u);
        EXPECT_EQ(app->find("textcontainer")->childCount(), board < 3 ? 3u : 9u);
        EXPECT_EQ(gm().listLabel(0)->text.size(), board < 3 ? 5u : 6u);
        EXPECT_EQ(app->find("LevelNumber")->get<Text>()->text, std::to_string(board + 1));
        completeAndGoOn();
        EXPECT_EQ(pref("PractiseLevels"), table[board].practiceLevel);
        EXPECT_EQ(counters(), table[board].counters);
        EXPECT_EQ(pref("8x8"), table[board].completed);
        EXPECT_EQ(pref("timesLaunched"), int(board) + 1);
    }
}

struct CounterCase {
    int practiceLevel;  // before the completing find
    const char* type;
    std::vector<int> counters;  // after it
};

class CounterTest : public MatchTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterTest, CompletionRaisesTheCountersOfTheLevelType) {
    const CounterCase& c = GetParam();
    open(c.practiceLevel, c.type);
    for (const char* key : {"L8", "L10", "L12", "L15", "L20"}) app->prefs().setInt(key, 3);
    app->load(3);
    findAll();
    EXPECT_EQ(pref("PractiseLevels"), c.practiceLevel + 1);
    EXPECT_EQ(counters(), c.counters);
    app->stepSeconds(1.5);
    EXPECT_EQ(pref(c.type), 1);
}

INSTANTIATE_TEST_SUITE_P(
    LevelTypes, CounterTest,
    ::testing::Values(CounterCase{3, "12x12", {3, 3, 4, 3, 3}},
                      CounterCase{3, "20x20", {3, 3, 3, 3, 4}},
                      // After the practice an unknown level type counts as the largest board.
                      CounterCase{4, "9x9", {3, 3, 3, 3, 4}},
                      // During the practice an unknown level type leaves every counter alone.
                      CounterCase{1, "9x9", {3, 3, 3, 3, 3}}));

TEST_F(MatchTest, RateUsPopupHandlersHideItAndRateUsOpensTheStorePage) {
    play(4, "8x8");
    Object* rate = app->find("RateUsPopup");
    for (const char* button : {"LaterButton", "NoThanksButton", "RateUsButton"}) {
        rate->setActive(true);
        app->step();
        ASSERT_TRUE(app->click(button)) << button;
        EXPECT_FALSE(rate->activeSelf()) << button;
    }
    ASSERT_EQ(app->os()->opened().size(), 1u);
    EXPECT_EQ(app->os()->opened()[0], storeAddress());
    EXPECT_FALSE(storeAddress().empty());
}

TEST_F(MatchTest, ClearLinesRemovesEveryKeptLine) {
    play(4, "8x8");
    find(0);
    find(1);
    ASSERT_EQ(linesOnBoard(), 2u);
    ASSERT_TRUE(app->click("ClearButton"));
    ASSERT_TRUE(app->click("ConfirmClearButton"));
    EXPECT_EQ(linesOnBoard(), 0u);
    EXPECT_TRUE(gm().lineDrawer->selectionLines.empty());
    EXPECT_TRUE(board().lines.empty());
    EXPECT_EQ(board().foundCount, 2);  // the finds themselves stand
}

}  // namespace
}  // namespace cin::testing
