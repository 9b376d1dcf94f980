// Each shortcut of the game screen written as a player's scenario: the finds made by drags, the
// keys by name with their modifiers, and what the scenario's own expectations and the board
// then say.
#include <functional>
#include <sstream>
#include <string>

#include "backends/headless/ScenarioRunner.h"
#include "puzzle/BoardFixture.h"

namespace cin::testing {
namespace {

// One row of the table: `keys` is appended to the three finds, `exitStatus` is what the whole
// script must return, and `check` then looks at the board and app it left behind. `check` runs for
// a script meant to fail as well.
struct ShortcutCase {
    const char* name;
    std::string keys;  // scenario lines after three finds on an 8x8 board
    // A row with 1 must also fail on `Tile : 0` and get past `PausedTitle`, because the test body
    // looks for exactly that in the output.
    int exitStatus;
    std::function<void(const model::Board&, HeadlessApp&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `ShortcutCase`.
void PrintTo(const ShortcutCase& c, std::ostream* os) {
    *os << c.name;
}

class ShortcutScenarioTest : public BoardFixture,
                             public ::testing::WithParamInterface<ShortcutCase> {
  protected:
    // The scenario lines that find entry `k` as a drag does.
    std::string findLines(size_t k) {
        const model::HiddenNumber& h = number(k);
        return "press " + tile(h.start) + "\nenter " + tile(h.end) + "\nrelease\n";
    }
};

TEST_P(ShortcutScenarioTest, TheShortcutDoesWhatItSays) {
    play(4, "8x8");
    // The finds come first and in list order, so the first undo takes back entry 2 and the next
    // one entry 1.
    std::string script = findLines(0) + findLines(1) + findLines(2) + GetParam().keys;
    std::istringstream in(script);
    std::ostringstream out;
    const ScenarioResult r = runScenario(*app, in, "shortcuts.scenario", out);
    EXPECT_EQ(r.exitStatus, GetParam().exitStatus) << r.error << out.str();
    // A failed expectation names its line: the one the case means to fail.
    if (GetParam().exitStatus == 1) {
        // Status 1 alone does not tell which expectation failed; the output has to name the tile
        // and not the title expected just before it.
        EXPECT_NE(out.str().find("Tile : 0"), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find("PausedTitle"), std::string::npos) << out.str();
    }
    GetParam().check(board(), *app);
}

// Names become test name suffixes, so they must be unique and made of letters, digits or
// underscores. In the clock case 1.5 seconds of play show 0:01; if the 10 paused seconds counted,
// the total would be about 11.5 and both the text and the limit of 2 would fail.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, ShortcutScenarioTest,
    ::testing::Values(
        ShortcutCase{"Undo", "key ctrl+z\nstep\n", 0,
                     [](const model::Board& b, HeadlessApp&) {
                         EXPECT_EQ(b.foundCount, 2);
                         EXPECT_FALSE(b.numbers[2].found);
                     }},
        ShortcutCase{"Redo", "key ctrl+z\nkey ctrl+z\nkey ctrl+shift+z\nstep\n", 0,
                     [](const model::Board& b, HeadlessApp&) {
                         // Three finds less two undone leave 1, and one redo makes 2: entry 1 is
                         // back, entry 2 is not.
                         EXPECT_EQ(b.foundCount, 2);
                         EXPECT_TRUE(b.numbers[1].found);
                         EXPECT_EQ(b.lines.size(), 2u);
                     }},
        ShortcutCase{"Restart", "key ctrl+r\nstep\n", 0,
                     [](const model::Board& b, HeadlessApp&) {
                         EXPECT_EQ(b.foundCount, 0);
                         EXPECT_TRUE(b.lines.empty());
                     }},
        ShortcutCase{"NewBoardAsksFirst",
                     "key ctrl+n\nstep\nexpect-visible NewBoardButton\nkey return\nstep\n", 0,
                     [](const model::Board& b, HeadlessApp&) { EXPECT_EQ(b.foundCount, 0); }},
        ShortcutCase{"PauseHidesTheBoard",
                     "key p\nstep\nexpect-visible PausedTitle\nexpect-visible Tile : 0\n", 1,
                     [](const model::Board&, HeadlessApp& a) {
                         EXPECT_TRUE(a.find("PauseCover")->activeSelf());
                     }},
        ShortcutCase{"PauseStopsTheClock",
                     "wait 1.5\nexpect-text PlayClock|0:01\nkey p\nwait 10\nkey p\n"
                     "expect-text PlayClock|0:01\n",
                     0, [](const model::Board& b, HeadlessApp&) { EXPECT_LT(b.secondsPlayed, 2); }},
        ShortcutCase{"HowToPlay", "key f1\nstep\nexpect-visible HelpPanelDone\n", 0,
                     [](const model::Board&, HeadlessApp&) {}},
        ShortcutCase{"Keys", "key ctrl+shift+slash\nstep\nexpect-visible ShortcutsPanelDone\n", 0,
                     [](const model::Board&, HeadlessApp&) {}},
        ShortcutCase{"Quit", "key ctrl+q\n", 0,
                     [](const model::Board& b, HeadlessApp& a) {
                         // Quitting shows up as a request on the world, so the app and its board
                         // can still be read here.
                         EXPECT_TRUE(a.world().quitRequested());
                         EXPECT_EQ(b.foundCount, 3);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cin::testing
