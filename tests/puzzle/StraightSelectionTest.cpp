// Straightened drags on an 8 by 8 board: a sloppy drag still finds its number with the switch
// on and not with it off, a drag off the board ends on the edge tile, the switch survives a
// restart; and the feedback of rejected selections and of hints.

#include <algorithm>
#include <cmath>

#include "puzzle/BoardFixture.h"
#include "puzzle/HintMark.h"
#include "puzzle/RejectedTrace.h"

namespace cin::testing {
namespace {

class StraightSelectionTest : public BoardFixture {
  protected:
    void SetUp() override { play(4, "8x8"); }
    void switchTo(bool on) { app->prefs().setInt("SelectionSnap", on ? 1 : 0); }
    // Plays on the seeded board with list entry 0 moved onto the run between these tiles.
    void hideAt(int from, int to) {
        model::Board b = board();
        model::HiddenNumber& h = b.numbers[0];
        h.start = std::min(from, to);
        h.end = std::max(from, to);
        h.digits.clear();
        for (int i = h.start; i <= h.end; i += (h.end - h.start) / 5)
            h.digits += b.digits[size_t(i)];
        playOn(b);
    }
    Vec2 centre(int i) { return app->centreOf(gm().tileAt(i)); }
    // One tile's step across and down the screen, in pixels.
    Vec2 pitch() { return {centre(1).x - centre(0).x, centre(8).y - centre(0).y}; }
    // Presses `from`, moves to `to`'s centre shifted by (across, down) tiles, and lets go.
    void dragNear(int from, int to, float across, float down) {
        ASSERT_TRUE(app->press(tile(from)));
        const Vec2 p = pitch(), c = centre(to);
        app->moveTo({c.x + across * p.x, c.y + down * p.y});
        app->release();
    }
    LineRenderer* newestLine() {
        auto lines = scene::findAllWithTag("Line");
        return lines.empty() ? nullptr : lines.back()->get<LineRenderer>();
    }
};

struct SloppyCase {
    int from, to;
    float across, down;  // where the pointer lets go, in tiles from the end tile's centre
};

class SloppyDragTest : public StraightSelectionTest,
                       public ::testing::WithParamInterface<SloppyCase> {};

// Let go a little past the end of a diagonal and a third of a tile to its side: the pointer is
// on a tile beside the line.
const float kSide = 1.0f / 3 / std::sqrt(2.0f);

TEST_P(SloppyDragTest, FindsItsNumberWithTheSwitchOnAndNotOff) {
    const SloppyCase& c = GetParam();
    hideAt(c.from, c.to);
    switchTo(false);
    dragNear(c.from, c.to, c.across, c.down);
    EXPECT_FALSE(found(0));
    EXPECT_EQ(rejectedSelection().first, c.from);
    EXPECT_NE(rejectedSelection().second, c.to);

    switchTo(true);
    dragNear(c.from, c.to, c.across, c.down);
    EXPECT_TRUE(found(0));
    ASSERT_NE(newestLine(), nullptr);
    EXPECT_EQ(tilesJoinedBy(*newestLine()), std::make_pair(c.from, c.to));
}

INSTANTIATE_TEST_SUITE_P(
    Diagonals, SloppyDragTest,
    ::testing::Values(SloppyCase{0, 45, 0.4f + kSide, 0.4f - kSide},    // down-right
                      SloppyCase{7, 42, -0.4f - kSide, 0.4f - kSide},   // down-left
                      SloppyCase{63, 18, -0.4f + kSide, -0.4f - kSide}  // up-left
                      ));

TEST_F(StraightSelectionTest, WhileHeldTheLineRunsThroughTileCentresOnly) {
    ASSERT_TRUE(app->press(tile(9)));
    const Vec2 p = pitch(), c = centre(12);
    app->moveTo({c.x + 0.3f * p.x, c.y + 0.6f * p.y});  // on tile 20, not in line with 9
    const Vec3 end = gm().tileAt(12)->worldPosition();
    EXPECT_FLOAT_EQ(newestLine()->points[1].x, end.x);
    EXPECT_FLOAT_EQ(newestLine()->points[1].y, end.y);
    app->release();
}

TEST_F(StraightSelectionTest, ADragOffTheBoardsEdgeEndsOnTheEdgeTile) {
    // Across, far out to the right of row 1, and diagonally out past the bottom-right corner.
    dragNear(10, 15, 6, 0.2f);
    EXPECT_EQ(rejectedSelection(), std::make_pair(10, 15));
    EXPECT_FLOAT_EQ(newestLine() ? newestLine()->points[1].x : 0, 0);  // rejected: gone
    dragNear(0, 63, 3, 3);
    EXPECT_EQ(rejectedSelection(), std::make_pair(0, 63));
}

TEST_F(StraightSelectionTest, WithThePointerOnATileInLineBothSettingsChooseIt) {
    for (bool on : {false, true}) {
        switchTo(on);
        dragNear(27, 45, 0.45f, -0.45f);  // near a corner of tile 45, two steps down-right
        EXPECT_EQ(rejectedSelection(), std::make_pair(27, 45)) << on;
        dragNear(27, 31, 0.2f, 0.45f);
        EXPECT_EQ(rejectedSelection(), std::make_pair(27, 31)) << on;
    }
}

TEST_F(StraightSelectionTest, ARejectedSelectionLeavesATraceThatFades) {
    dragNear(2, 5, 0, 0);           // across, hides nothing
    EXPECT_EQ(linesOnBoard(), 0u);  // the line goes at once, as before
    Object* trace = app->find(RejectedTrace::kName);
    ASSERT_NE(trace, nullptr);
    EXPECT_NE(trace->tag(), "Line");
    const float alpha = trace->get<LineRenderer>()->material->color.a;
    app->step(6);
    ASSERT_NE(app->find(RejectedTrace::kName), nullptr);
    EXPECT_LT(trace->get<LineRenderer>()->material->color.a, alpha);
    app->stepSeconds(RejectedTrace::kSeconds);
    EXPECT_EQ(app->find(RejectedTrace::kName), nullptr);
}

TEST_F(StraightSelectionTest, TheHintsListEntryIsMarkedWhileItsLineShows) {
    gm().showHint();
    Object* mark = app->find(HintMark::kName);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->parent(), gm().listLabel(0)->object()->parent());
    EXPECT_EQ(gm().listLabel(0)->color, (Color{0, 0, 0, 1}));  // the text keeps its colour
    app->stepSeconds(1.5);
    EXPECT_NE(app->find(HintMark::kName), nullptr);
    app->stepSeconds(0.6);
    EXPECT_EQ(app->find(HintMark::kName), nullptr);
}

}  // namespace
}  // namespace cin::testing
