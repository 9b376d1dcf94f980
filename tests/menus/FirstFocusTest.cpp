// The keyboard's first press lands on the main action of the screen or popup in front (Play,
// Next, the last board size played ...), and a control whose press changes nothing is passed
// over.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "menus/KeyboardFocus.h"
#include "menus/MenuTestApp.h"

namespace cin {
namespace {

// Drives a fresh headless game to a screen or popup, sends it keys and reads the focus back by
// name. The focus is the parent of the ring object, so focused answers with that parent's name, or
// with nothing while the ring is missing or hidden. boardOf and showPopup are the shared steps
// before it: the first loads a board, the second puts a popup in front of it.
std::string focused(HeadlessApp& app) {
    Object* ring = app.find(KeyboardFocus::kRingName);
    return ring && ring->activeInHierarchy() ? ring->parent()->name() : "";
}

// Unlike menutest::makeApp, this leaves screen 4 as the game registers it. The wallpaper shop case
// needs that, since makeApp swaps the shop for a bare top bar with no wallpapers to focus.
std::unique_ptr<HeadlessApp> fullGame() {
    HeadlessOptions o;
    o.seed = 7;
    o.width = 540;
    o.height = 960;
    return std::make_unique<HeadlessApp>(std::move(o));
}

// Both preferences are written before the load, so that the game screen starts from them.
// PractiseLevels at 4 gets past the practice boards, which a value of 2 would still bring up.
void boardOf(HeadlessApp& app, const char* type) {
    app.prefs().setInt("PractiseLevels", 4);
    app.prefs().setString("LevelType", type);
    app.load(3);
    app.step(2);
}

// Switches the popup on directly instead of playing up to it. The popup has to belong to the
// screen already loaded, so boardOf comes first.
void showPopup(HeadlessApp& app, const char* name) {
    app.find(name)->setActive(true);
    app.step(2);
}

struct FirstFocusCase {
    const char* what;
    std::function<void(HeadlessApp&)> open;
    const char* focus;
};

const FirstFocusCase kCases[] = {
    {"start screen", [](HeadlessApp& a) { a.load(1); }, "PlayButton"},
    {"quit popup",
     [](HeadlessApp& a) {
         a.load(1);
         a.key(Key::Escape);
         a.step();
     },
     "QuitButton"},
    {"settings",
     [](HeadlessApp& a) {
         a.load(1);
         menutest::openButtonGroup(a);
         a.click("SoundButton");
         a.step();
     },
     "SettingDone"},
    {"level chooser, fresh", [](HeadlessApp& a) { a.load(2); }, "8x8"},
    {"level chooser after 15x15",
     [](HeadlessApp& a) {
         // Stored before the load, this moves the first focus from 8x8, where the fresh chooser
         // puts it, to 15x15.
         a.prefs().setString("LevelType", "15x15");
         a.load(2);
     },
     "15x15"},
    {"game screen", [](HeadlessApp& a) { boardOf(a, "8x8"); }, "HintButton"},
    {"won popup",
     [](HeadlessApp& a) {
         boardOf(a, "8x8");
         showPopup(a, "WonPopup");
     },
     "NextLevelButton"},
    {"rate popup",
     [](HeadlessApp& a) {
         boardOf(a, "8x8");
         showPopup(a, "RateUsPopup");
     },
     "RateUsButton"},
    {"wallpaper shop", [](HeadlessApp& a) { a.load(4); }, "Wallpaper20 1 lock"},
};

TEST(FirstFocus, TheFirstKeyLandsOnTheMainAction) {
    for (const FirstFocusCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new game for each row keeps preferences and open popups of one case out of the next.
        auto app = fullGame();
        c.open(*app);
        app->step(2);
        // A single Tab, because the key that first shows the ring also decides where it lands.
        app->key(Key::Tab);
        EXPECT_EQ(focused(*app), c.focus);
    }
}

// The won popup's star came first in reading order, so Return, Return rated the game instead
// of going on.
TEST(FirstFocus, ReturnTwiceOnTheWonPopupGoesOnToTheNextBoard) {
    auto app = fullGame();
    boardOf(*app, "8x8");
    showPopup(*app, "WonPopup");
    // The first Return only brings up the ring; the second one presses the button under it.
    app->key(Key::Return);
    EXPECT_EQ(focused(*app), "NextLevelButton");
    app->key(Key::Return);
    app->step(2);
    // Still screen 3 with the popup gone means the game went on to a board; leaving it would have
    // led to the chooser, screen 2.
    EXPECT_EQ(app->world().activeScreen(), 3);
    EXPECT_FALSE(menutest::shown(*app, "WonPopup"));
    EXPECT_FALSE(menutest::shown(*app, "RateUsPopup"));
}

TEST(FirstFocus, TheLevelBadgeWhichChangesNothingIsPassedOver) {
    auto app = fullGame();
    boardOf(*app, "8x8");
    std::set<std::string> reached;
    for (int i = 0; i < 12; ++i) {
        app->key(Key::Tab);
        reached.insert(focused(*app));
    }
    // The badge's absence counts only because the same twelve Tabs did reach the back and hint
    // buttons, as the next two checks show.
    EXPECT_EQ(reached.count("LevelBadge"), 0u);
    EXPECT_EQ(reached.count("BackButton"), 1u);
    EXPECT_EQ(reached.count("HintButton"), 1u);
}

}  // namespace
}  // namespace cin
