// Ctrl+Z and Ctrl+Shift+Z on the game screen: the last find taken back with its line and mark,
// brought again, counted once, never past a completed board; the stored board follows.
#include <optional>
#include <string>

#include "menus/KeyboardFocus.h"
#include "puzzle/BoardFixture.h"
#include "puzzle/FoundMark.h"

namespace cin::testing {
namespace {

constexpr KeyModifiers kCtrl{false, false, true};
constexpr KeyModifiers kCtrlShift{true, false, true};

class UndoFindsTest : public BoardFixture {
  protected:
    // An 8x8 board with its first three numbers found.
    void playWithThreeFinds() {
        play(4, "8x8");
        find(0);
        find(1);
        find(2);
        ASSERT_EQ(board().foundCount, 3);
    }
    void undo() { app->key(Key::Z, kCtrl); }
    void redo() { app->key(Key::Z, kCtrlShift); }
    // Whether list entry `k` carries its found mark.
    bool marked(int k) {
        for (Object* c : gm().listLabel(k)->object()->parent()->children())
            if (c->get<FoundMark>() && !c->destroyed()) return true;
        return false;
    }
    // The board kept in the store for 8x8, if any.
    std::optional<model::Board> stored() {
        std::string json = app->prefs().getString(model::keys::boardInProgressKey("8x8"));
        if (json.empty()) return std::nullopt;
        std::string why;
        return model::Board::fromJson(json, why);
    }
    // What the player sees of entries 0 to 2 and the lines, and what the store keeps, after
    // `found` finds are left.
    void expectFinds(int found) {
        app->step();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(this->found(k), k < found) << "entry " << k;
            EXPECT_EQ(marked(k), k < found) << "entry " << k;
        }
        EXPECT_EQ(board().foundCount, found);
        EXPECT_EQ(linesOnBoard(), size_t(found));
        EXPECT_EQ(board().lines.size(), size_t(found));
        const std::optional<model::Board> kept = stored();
        if (found == 0) {
            EXPECT_FALSE(kept) << "an untouched board is not kept";
        } else {
            ASSERT_TRUE(kept);
            EXPECT_EQ(kept->foundCount, found);
            EXPECT_EQ(kept->lines, board().lines);
        }
    }
};

TEST_F(UndoFindsTest, EachUndoTakesBackTheLastFindAndRedoBringsItAgainWithoutASound) {
    playWithThreeFinds();
    const long foundSounds = founds(), wrongSounds = wrongs();
    const std::string secondLine = board().lines.at(1).name;

    undo();
    expectFinds(2);
    undo();
    expectFinds(1);
    EXPECT_EQ(app->find(secondLine), nullptr) << "the find's own line went";
    undo();
    expectFinds(0);
    undo();  // nothing left to take back
    expectFinds(0);

    redo();
    expectFinds(1);
    redo();
    expectFinds(2);
    EXPECT_NE(app->find(secondLine), nullptr) << "the line came back under its own name";
    redo();
    expectFinds(3);
    redo();  // nothing left to bring again
    expectFinds(3);
    EXPECT_EQ(founds(), foundSounds);
    EXPECT_EQ(wrongs(), wrongSounds);
}

TEST_F(UndoFindsTest, AFindTakenBackAndMadeAgainCountsOnceAndCompletesTheBoardOnce) {
    playWithThreeFinds();
    undo();
    undo();
    find(1);  // a new find: the one taken back before it cannot be brought again
    redo();
    expectFinds(2);
    EXPECT_FALSE(found(2));
    for (size_t k = 2; k < board().numbers.size(); ++k) find(k);
    ASSERT_TRUE(board().complete());
    EXPECT_EQ(board().foundCount, int(board().numbers.size()));
    app->stepSeconds(1.6);
    EXPECT_EQ(completes(), 1);
    EXPECT_EQ(app->prefs().getInt("PractiseLevels", 0), 5);
    EXPECT_EQ(app->prefs().getInt("8x8", 0), 1);
}

TEST_F(UndoFindsTest, ACompletedBoardCannotBeUndone) {
    play(4, "8x8");
    findAll();
    ASSERT_TRUE(board().complete());
    app->stepSeconds(1.6);
    const size_t lines = linesOnBoard();
    // The won popup holds the keys; its board beneath stays complete whatever reaches it.
    undo();
    gm().undoFind();
    app->step();
    EXPECT_TRUE(board().complete());
    EXPECT_EQ(linesOnBoard(), lines);
    EXPECT_TRUE(found(int(board().numbers.size()) - 1));
    EXPECT_EQ(app->prefs().getInt("8x8", 0), 1);
    EXPECT_EQ(app->prefs().getInt("PractiseLevels", 0), 5);
}

TEST_F(UndoFindsTest, ABoardTakenUpAgainCanUndoTheFindsItKeptLines) {
    playWithThreeFinds();
    app->load(3);  // the same board, taken up from the store
    ASSERT_EQ(board().foundCount, 3);
    undo();
    expectFinds(2);
}

TEST_F(UndoFindsTest, RestartRemovesEveryFindAndKeepsTheDigits) {
    playWithThreeFinds();
    const std::string digits = board().digits;
    const auto numbers = board().numbers.size();
    app->key(Key::R, kCtrl);
    expectFinds(0);
    EXPECT_EQ(board().digits, digits);
    EXPECT_EQ(board().numbers.size(), numbers);
    // Nothing to bring back after a restart.
    redo();
    expectFinds(0);
    find(0);
    expectFinds(1);
}

}  // namespace
}  // namespace cin::testing
