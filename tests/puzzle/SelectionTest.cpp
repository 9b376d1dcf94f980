// Selecting by press, drag and release on an 8 by 8 board: which drags count as straight, the
// line that follows the finger, a tap handled once, and presses that start nothing.
#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

class SelectionTest : public BoardFixture {
  protected:
    void SetUp() override { play(4, "8x8"); }
    // Makes list entry 0 the run between these tiles, as if the board had hidden it there.
    void hideAt(int from, int to) {
        gm().numberStarts[0] = from;
        gm().numberEnds[0] = to;
    }
};

struct DragCase {
    int from;
    int to;
    bool tested;  // handed to the match test (straight, or passing the down-left remainder test)
};

class DragTest : public SelectionTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, StraightDragsAreTestedAndOthersSilentlyDropped) {
    const DragCase& c = GetParam();
    drag(c.from, c.to);
    EXPECT_EQ(gm().selectionStart, c.from);
    EXPECT_EQ(GameManager::selectionEnd, c.to);
    // Nothing is hidden there: a tested drag gets the wrong-selection sound once; either way
    // the line goes.
    EXPECT_EQ(wrongs(), c.tested ? 1 : 0);
    EXPECT_EQ(linesOnBoard(), 0u);

    // The same drag over a number hidden between those tiles finds it only if it is tested.
    hideAt(c.from, c.to);
    drag(c.from, c.to);
    EXPECT_EQ(found(0), c.tested);
    EXPECT_EQ(linesOnBoard(), c.tested ? 1u : 0u);
    EXPECT_EQ(founds(), c.tested ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EightByEight, DragTest,
                         ::testing::Values(DragCase{2, 7, true},    // across
                                           DragCase{45, 5, true},   // up column 5
                                           DragCase{63, 0, true},   // down-right, from its end
                                           DragCase{7, 56, true},   // down-left
                                           DragCase{0, 14, true},   // remainder test only
                                           DragCase{0, 10, false},  // not in one line
                                           DragCase{20, 20, true}   // a single tile: across
                                           ));

TEST_F(SelectionTest, TheLineFollowsTheFingerAndSnapsToTheLastTileEntered) {
    ASSERT_TRUE(app->press(tile(9)));
    auto lines = scene::findAllWithTag("Line");
    ASSERT_EQ(lines.size(), 1u);
    auto* line = lines[0]->get<LineRenderer>();
    const Vec3 start = app->find(tile(9))->worldPosition();
    EXPECT_EQ(line->points[0], (Vec3{start.x, start.y, 0}));
    EXPECT_EQ(line->points[1], line->points[0]);
    EXPECT_EQ(line->capVertices, 50);

    ASSERT_TRUE(app->enter(tile(13)));
    // Between tiles the end follows the pointer itself.
    const Vec2 between = app->centreOf(app->find(tile(13)));
    app->moveTo({between.x + 20, between.y});
    const Vec3 pointer = app->world().screenToWorld({between.x + 20, between.y});
    EXPECT_NEAR(line->points[1].x, pointer.x, 1e-4);
    EXPECT_EQ(line->points[1].z, 0);

    // Let go off the board: the end snaps to the last tile entered.
    app->moveTo({360, 1270});
    app->release();
    EXPECT_EQ(GameManager::selectionEnd, 13);
    EXPECT_EQ(gm().selectionStart, 9);
    EXPECT_EQ(wrongs(), 1);
}

TEST_F(SelectionTest, ATapOnOneTileIsHandledOnceThoughItsClickReportsTheReleaseAgain) {
    hideAt(27, 27);
    drag(27, 27);
    EXPECT_EQ(gm().foundCount, 1);
    EXPECT_EQ(founds(), 1);
    EXPECT_EQ(wrongs(), 0);  // a second report would find it again, "found before"
    EXPECT_EQ(linesOnBoard(), 1u);
}

TEST_F(SelectionTest, PressesOffTheTilesStartNothing) {
    app->pressAt({360, 1275});  // below the board, on the background
    app->release();
    ASSERT_TRUE(app->press("ClearButton"));
    app->release();
    EXPECT_EQ(linesOnBoard(), 0u);
    EXPECT_TRUE(app->audio().oneShots().empty());
    EXPECT_EQ(LineDrawer::selectionLines.size(), 0u);
}

TEST_F(SelectionTest, APressedControlShrinksAndComesBackOnRelease) {
    ASSERT_TRUE(app->press("HintButton"));
    EXPECT_EQ(app->find("HintButton")->rect.localScale, (Vec3{0.9f, 0.9f, 1}));
    app->release();
    EXPECT_EQ(app->find("HintButton")->rect.localScale, (Vec3{1, 1, 1}));
}

TEST_F(SelectionTest, TwoTapSelectionMarksTheFirstTileAndTestsOnTheSecond) {
    // No tile calls it; a control bound to it would find the tapped tile selected.
    hideAt(3, 5);
    ui::setSelected(gm().tileAt(3));
    gm().tapSelect();
    EXPECT_FALSE(gm().awaitingFirstTap);
    EXPECT_EQ(gm().selectionStart, 3);
    EXPECT_EQ(gm().tileAt(3)->get<Image>()->color, (Color{1, 0, 0, 1}));
    ui::setSelected(gm().tileAt(5));
    gm().tapSelect();
    EXPECT_TRUE(gm().awaitingFirstTap);
    EXPECT_EQ(GameManager::selectionEnd, 5);
    EXPECT_TRUE(found(0));
}

}  // namespace
}  // namespace cin::testing
