// Playing a board with keys alone: the cursor, anchoring, straight extension by arrows and the
// keypad, ending through the release path, dropping the anchor, and H for a hint.
#include <cstdlib>

#include "puzzle/BoardFixture.h"
#include "puzzle/BoardKeys.h"

namespace cin::testing {
namespace {

class KeyboardPlayTest : public BoardFixture {
  protected:
    BoardKeys& keys() { return *scene::findFirst<BoardKeys>(); }
    Object* cursorMark() { return app->find(BoardKeys::kCursorName); }
    bool cursorShown() { return cursorMark() && cursorMark()->activeInHierarchy(); }

    // Walks the cursor to `tile` with the arrows and the keypad's diagonals.
    void walkTo(int tile) {
        const int n = gm().side();
        for (int guard = 0; guard < 4 * n && keys().cursor() != tile; ++guard) {
            const int dr = tile / n - keys().cursor() / n, dc = tile % n - keys().cursor() % n;
            app->key(stepKey(dr > 0 ? 1 : dr < 0 ? -1 : 0, dc > 0 ? 1 : dc < 0 ? -1 : 0));
        }
        ASSERT_EQ(keys().cursor(), tile);
    }
    static Key stepKey(int dr, int dc) {
        if (dr < 0) return dc < 0 ? Key::UpLeft : dc > 0 ? Key::UpRight : Key::Up;
        if (dr > 0) return dc < 0 ? Key::DownLeft : dc > 0 ? Key::DownRight : Key::Down;
        return dc < 0 ? Key::Left : Key::Right;
    }
    // From the anchor to `tile` with plain arrows only: a diagonal step is two arrows in a row.
    void extendTo(int tile) {
        const int n = gm().side();
        const int from = keys().cursor();
        const int dr = tile / n - from / n, dc = tile % n - from % n;
        const int steps = std::max(std::abs(dr), std::abs(dc));
        for (int i = 0; i < steps; ++i) {
            if (dr != 0) app->key(dr > 0 ? Key::Down : Key::Up);
            if (dc != 0) app->key(dc > 0 ? Key::Right : Key::Left);
        }
        ASSERT_EQ(keys().cursor(), tile);
    }
};

TEST_F(KeyboardPlayTest, AWholePracticeBoardIsFoundWithKeysAlone) {
    play(1, "8x8");
    ASSERT_EQ(gm().side(), 6);
    EXPECT_FALSE(cursorShown());
    app->key(Key::Space);  // the first key shows the cursor on the top-left tile
    ASSERT_TRUE(cursorShown());
    EXPECT_EQ(cursorMark()->parent(), gm().tileAt(0));

    size_t selections = 0;
    for (size_t k = 0; k < board().numbers.size(); ++k) {
        if (found(int(k))) continue;  // two entries on one run are found together
        ++selections;
        const model::HiddenNumber h = number(k);
        walkTo(h.start);
        app->key(Key::Return);
        ASSERT_TRUE(keys().anchored());
        extendTo(h.end);
        app->key(Key::Space);
        EXPECT_FALSE(keys().anchored());
        EXPECT_TRUE(found(int(k))) << k;
    }
    EXPECT_EQ(board().foundCount, 3);
    EXPECT_EQ(founds(), 3);
    EXPECT_EQ(wrongs(), 0);
    EXPECT_EQ(linesOnBoard(), selections);
    app->stepSeconds(1.6);
    EXPECT_TRUE(app->find("WonPopup")->activeInHierarchy());
}

TEST_F(KeyboardPlayTest, TheCursorStopsAtTheEdgesAndWrapsNowhere) {
    play(4, "8x8");
    app->key(Key::Left);  // shows it
    for (Key k : {Key::Left, Key::Up, Key::UpLeft, Key::UpRight, Key::DownLeft}) app->key(k);
    EXPECT_EQ(keys().cursor(), 0);
    for (int i = 0; i < 10; ++i) app->key(Key::Right);
    EXPECT_EQ(keys().cursor(), 7);
    app->key(Key::DownRight);
    EXPECT_EQ(keys().cursor(), 7);
}

TEST_F(KeyboardPlayTest, ASelectionStaysStraightAndEndsLikeARelease) {
    play(4, "8x8");
    app->key(Key::Space);
    walkTo(9);
    app->key(Key::Space);
    // Right, Right, then Down would leave the line: the Down waits for a partner and is dropped
    // by the Right after it, which extends across again.
    app->key(Key::Right);
    app->key(Key::Right);
    app->key(Key::Down);
    EXPECT_EQ(keys().cursor(), 11);
    app->key(Key::Right);
    EXPECT_EQ(keys().cursor(), 12);
    auto lines = scene::findAllWithTag("Line");
    ASSERT_EQ(lines.size(), 1u);
    const Vec3 end = gm().tileAt(12)->worldPosition();
    EXPECT_FLOAT_EQ(lines[0]->get<LineRenderer>()->points[1].x, end.x);
    // Nothing is hidden there: the release path's wrong-selection feedback, and the line goes.
    app->key(Key::Return);
    EXPECT_EQ(rejectedSelection(), std::make_pair(9, 12));
    EXPECT_EQ(wrongs(), 1);
    EXPECT_EQ(linesOnBoard(), 0u);
}

TEST_F(KeyboardPlayTest, EscapeDropsTheAnchorAndOnlyThen) {
    play(4, "8x8");
    app->key(Key::Space);
    app->key(Key::Space);
    app->key(Key::Right);
    ASSERT_EQ(linesOnBoard(), 1u);
    app->key(Key::Escape);
    EXPECT_FALSE(keys().anchored());
    EXPECT_EQ(linesOnBoard(), 0u);
    EXPECT_EQ(wrongs(), 0);
    EXPECT_EQ(app->world().activeScreen(), 3);  // the back key was not passed on
    app->key(Key::Escape);
    app->step();
    EXPECT_EQ(app->world().activeScreen(), 2);
}

TEST_F(KeyboardPlayTest, HAsksForAHintAsTheHintButtonDoes) {
    play(4, "8x8");
    GameManager::hintAdvertPending = false;
    app->key(Key::H);
    EXPECT_TRUE(GameManager::hintAdvertPending);
    // No advert has loaded here: the not-ready notice shows, as it does for the button.
    EXPECT_TRUE(app->find("NoAdPopUp")->activeInHierarchy());
    GameManager::hintAdvertPending = false;
}

TEST_F(KeyboardPlayTest, APressOffTheBoardEndsAnAnchoredSelectionAndTakesItsLine) {
    play(4, "8x8");
    app->key(Key::Space);
    app->key(Key::Space);
    app->key(Key::Right);
    ASSERT_EQ(linesOnBoard(), 1u);
    // The window's bottom-left corner: the background, no control.
    app->pressAt({5, 1275});
    app->release();
    EXPECT_FALSE(keys().anchored());
    EXPECT_FALSE(app->find(BoardKeys::kAnchorName)->activeSelf());
    EXPECT_EQ(linesOnBoard(), 0u);
    EXPECT_EQ(wrongs(), 0);
    // A press on a tile instead takes the line over for its own drag.
    app->key(Key::Space);
    app->key(Key::Space);
    app->key(Key::Right);
    const model::HiddenNumber h = number(0);
    find(0);
    EXPECT_TRUE(found(0));
    EXPECT_EQ(linesOnBoard(), 1u);
    EXPECT_EQ(tilesJoinedBy(*scene::findAllWithTag("Line")[0]->get<LineRenderer>()),
              std::make_pair(h.start, h.end));
}

TEST_F(KeyboardPlayTest, AHintLeavesTheKeyboardSelectionStartingAtItsAnchor) {
    open(4, "8x8");
    app->adverts()->fillLoads();
    app->load(3);
    // A number other than the one the hint shows (the first), starting elsewhere.
    size_t k = 1;
    while (number(k).start == number(0).start) ++k;
    const model::HiddenNumber h = number(k);
    app->key(Key::Space);
    walkTo(h.start);
    app->key(Key::Return);
    extendTo(h.end);
    app->key(Key::H);
    ASSERT_TRUE(app->adverts()->onShow());
    ASSERT_TRUE(app->adverts()->reward({"Reward", 1}));
    app->step();
    ASSERT_EQ(gm().lineDrawer->hintLines.size(), 1u);
    ASSERT_TRUE(keys().anchored());
    app->key(Key::Return);
    EXPECT_TRUE(found(int(k)));
    EXPECT_EQ(wrongs(), 0);
    GameManager::hintAdvertPending = false;
}

}  // namespace
}  // namespace cin::testing
