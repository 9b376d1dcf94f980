// Hints: the hint control asks for an advert; the reward draws a line over the first unfound
// number for 2 seconds, in the cycling hint colour, and nothing when every number is found.
#include <algorithm>

#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

class HintTest : public BoardFixture {
  protected:
    // Found and selection lines carry the same tag, so the hint is told apart by its material
    // pointer. Returns nullptr when no hint is on the board.
    Object* hintLine() {
        for (Object* o : scene::findAllWithTag("Line"))
            if (o->get<LineRenderer>()->material == gm().lineDrawer->hintMaterial) return o;
        return nullptr;
    }
};

TEST_F(HintTest, TheHintControlMarksTheRequestAndAsksTheAdvertManager) {
    play(4, "8x8");
    // The flag is static and outlives a board, so it is cleared before the click to prove that the
    // click sets it, and again at the end for later tests.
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
    // Matches part of the message, so the rest of its wording may change.
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& l) {
                               return l.find("no advert manager") != std::string::npos;
                           }),
              log.end());
    GameManager::hintAdvertPending = false;
}

TEST_F(HintTest, RewardDrawsTheFirstUnfoundNumberForTwoSecondsAndCountsNothing) {
    play(4, "8x8");
    drag(gm().numberStarts[0], gm().numberEnds[0]);
    drag(gm().numberStarts[1], gm().numberEnds[1]);
    // The first unfound entry: the third, unless it repeats a run found already.
    size_t k = 2;
    while (found(int(k))) ++k;
    // Two drags can find more than two entries when a run is listed twice, so the count is
    // compared with this value and not with 2.
    const int countBefore = gm().foundCount;
    gm().showHint();
    Object* hint = hintLine();
    ASSERT_TRUE(hint);
    auto* line = hint->get<LineRenderer>();
    const Vec3 from = gm().tileAt(gm().numberStarts[k])->worldPosition();
    const Vec3 to = gm().tileAt(gm().numberEnds[k])->worldPosition();
    // The line takes x and y from the tile centres but lies at z 0, whatever the depth of the
    // tiles.
    EXPECT_EQ(line->points[0], (Vec3{from.x, from.y, 0}));
    EXPECT_EQ(line->points[1], (Vec3{to.x, to.y, 0}));
    EXPECT_FLOAT_EQ(line->startWidth, 0.45f);
    EXPECT_EQ(line->material->name, "hint");
    // The hint also moves the selection ends to the revealed number, yet the checks below show
    // that this counts as no find.
    EXPECT_EQ(gm().selectionStart, gm().numberStarts[k]);
    EXPECT_EQ(GameManager::selectionEnd, gm().numberEnds[k]);
    EXPECT_FALSE(found(int(k)));
    EXPECT_EQ(gm().foundCount, countBefore);

    // The two steps bracket the lifetime: the line is still there at 1.9 seconds and gone at 2.1.
    app->stepSeconds(1.9);
    EXPECT_TRUE(hintLine());
    app->stepSeconds(0.2);
    EXPECT_FALSE(hintLine());
    EXPECT_EQ(linesOnBoard(), 2u);  // the found lines stay
    // The revealed number is still there to be found.
    drag(gm().numberStarts[k], gm().numberEnds[k]);
    EXPECT_TRUE(found(int(k)));
}

TEST_F(HintTest, NothingIsDrawnWhenEveryNumberIsFoundOrBetweenTwoTaps) {
    play(2, "8x8");
    findAll();
    // Entries that share a run share one line, so the number of lines is measured rather than
    // assumed to equal the number of entries.
    const size_t before = linesOnBoard();
    gm().showHint();
    EXPECT_EQ(linesOnBoard(), before);

    play(4, "8x8");
    // Puts the board in the state between the first and second tap, where a hint must not draw
    // although numbers are still unfound.
    gm().awaitingFirstTap = false;
    gm().showHint();
    EXPECT_EQ(linesOnBoard(), 0u);
}

TEST_F(HintTest, PracticeHintLinesAreAsWideAsItsSelectionLines) {
    play(1, "12x12");
    gm().showHint();
    ASSERT_TRUE(hintLine());
    // Wider than the 0.45 expected on the 8x8 board above; the level type here is 12x12, but
    // practice level 1 decides the width.
    EXPECT_FLOAT_EQ(hintLine()->get<LineRenderer>()->startWidth, 0.54f);
}

}  // namespace
}  // namespace cin::testing
