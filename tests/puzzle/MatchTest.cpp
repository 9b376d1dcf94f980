// The match test and completion: finds by end tiles in either order, duplicates, numbers found
// before, sound gating, progress through the practice levels, and completion once per board.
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
        const auto& s = gm().numberStarts;
        const auto& e = gm().numberEnds;
        for (size_t k = s.size(); k-- > 0;) {
            bool alone = true;
            for (size_t j = 0; j < s.size(); ++j)
                alone = alone && (j == k || s[j] != s[k] || e[j] != e[k]);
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
    drag(gm().numberEnds[k], gm().numberStarts[k]);
    EXPECT_TRUE(found(int(k)));
    EXPECT_EQ(gm().listLabel(int(k))->color, (Color{0.3f, 0.3f, 0.3f, 0.3f}));
    EXPECT_EQ(gm().foundCount, 1);
    EXPECT_EQ(founds(), 1);
    ASSERT_EQ(LineDrawer::selectionLines.size(), 1u);
    EXPECT_EQ(LineDrawer::selectionLines[0]->material, gm().foundMaterials[k]);
    EXPECT_EQ(gm().lastFoundMaterial, gm().foundMaterials[k]);
}

TEST_F(MatchTest, TheSameDigitsElsewhereAreNoFind) {
    play(4, "8x8");
    // Write entry 0's digits along the bottom row, where no hidden number starts and ends.
    for (int j = 0; j < 6; ++j)
        gm().tileAt(56 + j)->child(0)->get<Text>()->text = gm().numbers[0][size_t(j)];
    drag(56, 61);
    EXPECT_EQ(gm().foundCount, 0);
    EXPECT_FALSE(found(0));
    EXPECT_EQ(wrongs(), 1);
    EXPECT_EQ(linesOnBoard(), 0u);
}

TEST_F(MatchTest, TwoEntriesOfOneRunAreFoundTogetherWithASoundEach) {
    play(4, "8x8");
    gm().numberStarts[6] = gm().numberStarts[2];
    gm().numberEnds[6] = gm().numberEnds[2];
    drag(gm().numberStarts[2], gm().numberEnds[2]);
    EXPECT_EQ(gm().foundCount, 2);
    EXPECT_EQ(founds(), 2);
    EXPECT_TRUE(found(2));
    EXPECT_TRUE(found(6));
    EXPECT_EQ(gm().lastFoundMaterial, gm().foundMaterials[6]);  // the last matching entry's colour
    EXPECT_EQ(linesOnBoard(), 1u);
}

TEST_F(MatchTest, ANumberFoundBeforeLosesItsNewLineOnceAndCountsNothing) {
    play(4, "8x8");
    gm().numberStarts[6] = gm().numberStarts[2];
    gm().numberEnds[6] = gm().numberEnds[2];
    drag(gm().numberStarts[2], gm().numberEnds[2]);
    drag(gm().numberEnds[2], gm().numberStarts[2]);
    EXPECT_EQ(gm().foundCount, 2);
    EXPECT_EQ(wrongs(), 2);  // once per matching entry
    // The first line stays; only the new one went.
    EXPECT_EQ(linesOnBoard(), 1u);
    EXPECT_EQ(LineDrawer::selectionLines.size(), 1u);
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
    EXPECT_EQ(gm().foundCount, 9);
    EXPECT_EQ(pref("L8", 1), 2);
    EXPECT_TRUE(app->find("WonPopup")->activeSelf());
}

TEST_F(MatchTest, ABoardCompletesOnceHoweverManySelectionsFollow) {
    play(4, "10x10");
    const auto ends = gm().numberEnds;
    for (size_t k = 0; k + 1 < ends.size(); ++k) drag(gm().numberStarts[k], ends[k]);
    EXPECT_EQ(pref("PractiseLevels"), 4);  // eight of nine found: not complete yet
    drag(gm().numberStarts[8], ends[8]);
    EXPECT_EQ(pref("PractiseLevels"), 5);
    EXPECT_EQ(pref("L10", 1), 2);
    app->stepSeconds(1.3);
    EXPECT_FALSE(app->find("WonPopup")->activeSelf());
    // Selections go on meanwhile: found before, or wrong, they leave the counters alone.
    drag(gm().numberStarts[0], ends[0]);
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
        EXPECT_EQ(gm().rows, board < 3 ? 6 : 8);
        EXPECT_EQ(gm().numbers.size(), board < 3 ? 3u : 9u);
        EXPECT_EQ(gm().numbers[0].size(), board < 3 ? 5u : 6u);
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
    EXPECT_EQ(app->os()->opened()[0], gm().rateUsUrl);
    EXPECT_FALSE(gm().rateUsUrl.empty());
}

TEST_F(MatchTest, ClearLinesRemovesEveryKeptLine) {
    play(4, "8x8");
    drag(gm().numberStarts[0], gm().numberEnds[0]);
    drag(gm().numberStarts[1], gm().numberEnds[1]);
    ASSERT_EQ(linesOnBoard(), 2u);
    ASSERT_TRUE(app->click("ClearButton"));
    EXPECT_EQ(linesOnBoard(), 0u);
    EXPECT_TRUE(LineDrawer::selectionLines.empty());
    EXPECT_EQ(gm().foundCount, 2);  // the finds themselves stand
}

}  // namespace
}  // namespace cin::testing
