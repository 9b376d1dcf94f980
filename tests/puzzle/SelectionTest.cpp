// Selecting by press, drag and release on an 8 by 8 board with straight selection switched
// off: what a straight and a crooked drag sound like, the line that follows the finger, a tap
// heard once, and presses that start nothing. (Which pairs of tiles count as straight, and
// what a selection finds, is in tests/model/SelectionTest.cpp.)
#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

class SelectionTest : public BoardFixture {
  protected:
    void SetUp() override {
        play(4, "8x8");
        app->prefs().setInt("SelectionSnap", 0);
    }
};

struct DragCase {
    int from;
    int to;
    bool tested;  // tested for a number (straight, or passing the down-left remainder test)
};

class DragTest : public SelectionTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, StraightDragsAreTestedAndOthersSilentlyDropped) {
    const DragCase& c = GetParam();
    for (const model::HiddenNumber& h : board().numbers)
        ASSERT_FALSE(h.joinedBy(c.from, c.to)) << "the seeded board hides a number there";
    drag(c.from, c.to);
    // Nothing is hidden there: a tested drag gets the wrong-selection sound once (a tap too,
    // though its click reports the release again); either way the line goes, its trace
    // showing the selection from the pressed tile to the one let go on.
    EXPECT_EQ(wrongs(), c.tested ? 1 : 0);
    EXPECT_EQ(founds(), 0);
    EXPECT_EQ(linesOnBoard(), 0u);
    EXPECT_EQ(rejectedSelection(), std::make_pair(c.from, c.to));
    EXPECT_EQ(board().foundCount, 0);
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
    EXPECT_EQ(rejectedSelection(), std::make_pair(9, 13));
    EXPECT_EQ(wrongs(), 1);
}

TEST_F(SelectionTest, PressesOffTheTilesStartNothing) {
    app->pressAt({360, 1275});  // below the board, on the background
    app->release();
    ASSERT_TRUE(app->press("ClearButton"));
    app->release();
    EXPECT_EQ(linesOnBoard(), 0u);
    EXPECT_TRUE(app->audio().oneShots().empty());
    EXPECT_EQ(gm().lineDrawer->selectionLines.size(), 0u);
}

TEST_F(SelectionTest, APressedControlShrinksAndComesBackOnRelease) {
    ASSERT_TRUE(app->press("HintButton"));
    EXPECT_EQ(app->find("HintButton")->rect.localScale, (Vec3{0.9f, 0.9f, 1}));
    app->release();
    EXPECT_EQ(app->find("HintButton")->rect.localScale, (Vec3{1, 1, 1}));
}

TEST_F(SelectionTest, TwoTapSelectionMarksTheFirstTileAndTestsOnTheSecond) {
    // No tile calls it; a control bound to it hands over the tapped tile.
    const model::HiddenNumber h = number(0);
    gm().tapSelect(h.end);
    EXPECT_EQ(gm().tileAt(h.end)->get<Image>()->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(found(0));
    EXPECT_TRUE(app->audio().oneShots().empty());
    gm().tapSelect(h.start);
    EXPECT_TRUE(found(0));
    EXPECT_EQ(founds(), 1);
    // The next tap starts a selection again.
    gm().tapSelect(h.start);
    gm().tapSelect(h.end);
    EXPECT_EQ(wrongs(), 1);  // found before
}

}  // namespace
}  // namespace cin::testing
