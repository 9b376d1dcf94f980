// Hints: the hint control asks for an advert; the reward draws a line over the first unfound
// number for 2 seconds, in the cycling hint colour, and nothing when every number is found.
#include <algorithm>

#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

class HintTest : public BoardFixture {
  protected:
    Object* hintLine() {
        for (Object* o : scene::findAllWithTag("Line"))
            if (o->get<LineRenderer>()->material == gm().lineDrawer->hintMaterial) return o;
        return nullptr;
    }
};

TEST_F(HintTest, TheHintControlMarksTheRequestAndAsksTheAdvertManager) {
    play(4, "8x8");
    GameManager::hintAdvertPending = false;
    ASSERT_TRUE(app->click("HintButton"));
    EXPECT_TRUE(GameManager::hintAdvertPending);
    const auto& log = app->log().lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Rewarded ad is not ready yet"), log.end());
    GameManager::hintAdvertPending = false;
}

TEST_F(HintTest, WithoutAnAdvertManagerTheRequestIsLoggedAndKept) {
    play(4, "8x8");
    scene::destroy(app->find("AdManager"));
    app->step();
    GameManager::hintAdvertPending = false;
    ASSERT_TRUE(app->click("HintButton"));
    EXPECT_TRUE(GameManager::hintAdvertPending);
    const auto& log = app->log().lines();
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& l) {
                               return l.find("no advert manager") != std::string::npos;
                           }),
              log.end());
    GameManager::hintAdvertPending = false;
}

TEST_F(HintTest, RewardDrawsTheFirstUnfoundNumberForTwoSecondsAndCountsNothing) {
    play(4, "8x8");
    find(0);
    find(1);
    // The first unfound entry: the third, unless it repeats a run found already.
    size_t k = 2;
    while (found(int(k))) ++k;
    const model::HiddenNumber h = number(k);
    const int countBefore = board().foundCount;
    gm().showHint();
    Object* hint = hintLine();
    ASSERT_TRUE(hint);
    auto* line = hint->get<LineRenderer>();
    EXPECT_EQ(tilesJoinedBy(*line), std::make_pair(h.start, h.end));
    EXPECT_EQ(line->points[0].z, 0);
    EXPECT_EQ(line->points[1].z, 0);
    EXPECT_FLOAT_EQ(line->startWidth, 0.45f);
    EXPECT_EQ(line->material->name, "hint");
    EXPECT_FALSE(found(int(k)));
    EXPECT_EQ(board().foundCount, countBefore);
    EXPECT_EQ(founds(), 2);
    EXPECT_EQ(wrongs(), 0);

    app->stepSeconds(1.9);
    EXPECT_TRUE(hintLine());
    app->stepSeconds(0.2);
    EXPECT_FALSE(hintLine());
    EXPECT_EQ(linesOnBoard(), 2u);  // the found lines stay
    // The revealed number is still there to be found.
    find(k);
    EXPECT_TRUE(found(int(k)));
}

TEST_F(HintTest, NothingIsDrawnWhenEveryNumberIsFoundOrBetweenTwoTaps) {
    play(2, "8x8");
    findAll();
    const size_t before = linesOnBoard();
    gm().showHint();
    EXPECT_EQ(linesOnBoard(), before);

    play(4, "8x8");
    gm().tapSelect(0);
    gm().showHint();
    EXPECT_EQ(linesOnBoard(), 0u);
    gm().tapSelect(1);  // the second tap ends the selection: hints draw again
    gm().showHint();
    EXPECT_TRUE(hintLine());
}

TEST_F(HintTest, PracticeHintLinesAreAsWideAsItsSelectionLines) {
    play(1, "12x12");
    gm().showHint();
    ASSERT_TRUE(hintLine());
    EXPECT_FLOAT_EQ(hintLine()->get<LineRenderer>()->startWidth, 0.54f);
}

}  // namespace
}  // namespace cin::testing
