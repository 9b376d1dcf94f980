// The game screen's shortcuts as a player presses them: Ctrl+N (asking first when the board
// has finds), P and a lost window focus pausing, F1 and Ctrl+? opening their panels, Ctrl+Q
// quitting with the board kept; and the clock that shows the time the statistics count.
#include <string>

#include "backends/headless/ScreenRects.h"
#include "puzzle/BoardFixture.h"
#include "puzzle/PauseCover.h"
#include "puzzle/PlayClock.h"

namespace cin::testing {
namespace {

// Plays the game screen through its keys and reads the result back from popups, the clock label,
// the board and the store. play() brings up a loaded board in one call, while open() followed by
// load(3) leaves room to write a preference before the screen is built. The first argument 4 is a
// practice counter above 3, so these are ordinary 8x8 boards. Popups and panels are looked at
// after a step(), once the key has had a frame to act.
constexpr KeyModifiers kCtrl{false, false, true};
constexpr KeyModifiers kCtrlShift{true, false, true};

class GameShortcutsTest : public BoardFixture {
  protected:
    // A missing object counts as hidden, so a false answer says most where the same name was seen
    // as true before.
    bool shown(const std::string& name) {
        Object* o = app->find(name);
        return o && o->activeInHierarchy();
    }
    std::string clock() { return app->find(PlayClock::kName)->get<Text>()->text; }
};

TEST_F(GameShortcutsTest, CtrlNOnAnUntouchedBoardStartsAnotherAtOnce) {
    play(4, "8x8");
    // A copy, since the board it is read from is replaced by the key press.
    const std::string digits = board().digits;
    app->key(Key::N, kCtrl);
    app->step();
    EXPECT_FALSE(shown("NewBoardPopup"));
    EXPECT_NE(board().digits, digits);
    EXPECT_EQ(app->world().activeScreen(), 3);
}

TEST_F(GameShortcutsTest, CtrlNWithFindsAsksEscapeKeepsReturnStartsANewBoard) {
    play(4, "8x8");
    find(0);
    const std::string digits = board().digits;
    app->key(Key::N, kCtrl);
    app->step();
    ASSERT_TRUE(shown("NewBoardPopup"));
    app->key(Key::Escape);
    app->step();
    EXPECT_FALSE(shown("NewBoardPopup"));
    EXPECT_EQ(board().digits, digits);
    EXPECT_EQ(board().foundCount, 1);
    EXPECT_EQ(app->world().activeScreen(), 3) << "Escape answered the question only";

    // The question comes up again because Escape kept the find: foundCount is still 1.
    app->key(Key::N, kCtrl);
    app->step();
    ASSERT_TRUE(shown("NewBoardPopup"));
    app->key(Key::Return);
    app->step();
    EXPECT_NE(board().digits, digits);
    EXPECT_EQ(board().foundCount, 0);
    EXPECT_EQ(app->prefs().getString(model::keys::boardInProgressKey("8x8")), "")
        << "the board left behind is not offered again";
}

TEST_F(GameShortcutsTest, PauseHidesTheBoardAndStopsTheClockUntilPOrAClick) {
    play(4, "8x8");
    app->stepSeconds(2.0);
    EXPECT_EQ(clock(), "0:02");
    app->key(Key::P);
    app->step();
    ASSERT_TRUE(shown(PauseCover::kName));
    EXPECT_TRUE(gm().paused());
    // The cover is checked from both sides: it hides the first tile, while its own title stays in
    // view.
    EXPECT_NE(whyHidden(app->world(), *app->find(tile(0))), "");
    EXPECT_EQ(whyHidden(app->world(), *app->find("PausedTitle")), "");
    // Read once the pause has begun, so five more seconds must leave exactly this value, not just
    // one close to it.
    const double played = board().secondsPlayed;
    app->stepSeconds(5.0);
    EXPECT_EQ(board().secondsPlayed, played);
    EXPECT_EQ(clock(), "0:02");
    // The board beneath takes neither keys nor presses: a press on the cover goes on.
    app->key(Key::H);
    // On an open board this drag would find number 0. The count stays at 0 although the cover
    // goes, so the press was spent on the cover alone.
    drag(number(0).start, number(0).end);
    EXPECT_EQ(board().foundCount, 0);
    EXPECT_FALSE(shown(PauseCover::kName));
    EXPECT_FALSE(gm().paused());
    app->key(Key::P);
    app->step();
    ASSERT_TRUE(shown(PauseCover::kName));
    app->key(Key::P);
    app->step();
    EXPECT_FALSE(shown(PauseCover::kName));
    EXPECT_EQ(whyHidden(app->world(), *app->find(tile(0))), "");
    app->stepSeconds(1.0);
    EXPECT_GT(board().secondsPlayed, played);
}

TEST_F(GameShortcutsTest, LosingTheWindowsFocusPauses) {
    play(4, "8x8");
    app->step();
    app->world().setFocused(false);
    app->step(2);
    EXPECT_TRUE(shown(PauseCover::kName));
    app->world().setFocused(true);
    app->step(2);
    EXPECT_TRUE(shown(PauseCover::kName)) << "the player comes back to the cover";
    // Regaining the focus does not resume play by itself; it takes a key or a press, and Space
    // serves as well as P.
    app->key(Key::Space);
    app->step();
    EXPECT_FALSE(shown(PauseCover::kName));
}

TEST_F(GameShortcutsTest, TheClockIsASettingOnWhenNothingIsStored) {
    open(4, "8x8");
    // Written between open() and load(3), so the screen finds the setting when it loads.
    app->prefs().setInt("ShowClock", 0);
    app->load(3);
    EXPECT_FALSE(shown(PlayClock::kName));
    play(4, "8x8");
    EXPECT_TRUE(shown(PlayClock::kName));
    EXPECT_EQ(clock(), "0:00");
}

TEST_F(GameShortcutsTest, F1AndCtrlQuestionMarkOpenTheirPanelsAndTheSameKeyClosesThem) {
    struct Case {
        const char* panel;
        Key key;
        // The question mark is sent as Slash with Shift held, hence kCtrlShift for the second
        // case.
        KeyModifiers mods;
    };
    for (const Case& c :
         {Case{"HelpPanel", Key::F1, {}}, Case{"ShortcutsPanel", Key::Slash, kCtrlShift}}) {
        SCOPED_TRACE(c.panel);
        play(4, "8x8");
        app->key(c.key, c.mods);
        app->step();
        ASSERT_TRUE(shown(c.panel));
        // The button's name is built from the panel's, for example "HelpPanelDone"; it must be in
        // view, not merely exist.
        EXPECT_EQ(whyHidden(app->world(), *app->find(std::string(c.panel) + "Done")), "");
        app->key(c.key, c.mods);
        app->step();
        EXPECT_FALSE(shown(c.panel));
        // Opens the panel a second time, so that Escape has something to close and does not leave
        // the board.
        app->key(c.key, c.mods);
        app->step();
        app->key(Key::Escape);
        app->step();
        EXPECT_FALSE(shown(c.panel));
        EXPECT_EQ(app->world().activeScreen(), 3);
    }
}

TEST_F(GameShortcutsTest, CtrlQQuitsWithTheBoardKept) {
    play(4, "8x8");
    find(0);
    app->key(Key::Q, kCtrl);
    EXPECT_TRUE(app->world().quitRequested());
    EXPECT_EQ(app->world().exitStatus(), 0);
    std::string why;
    // Parsed back into a board rather than compared as text; when parsing fails, the reason in
    // `why` goes into the failure message.
    const auto kept =
        model::Board::fromJson(app->prefs().getString(model::keys::boardInProgressKey("8x8")), why);
    ASSERT_TRUE(kept) << why;
    EXPECT_EQ(kept->foundCount, 1);
}

}  // namespace
}  // namespace cin::testing
