// The shortcuts read the keys only while nothing in front holds them (a popup, the pause).
#include "puzzle/GameShortcuts.h"

#include "platform/focus.h"
#include "platform/input.h"
#include "platform/os.h"
#include "puzzle/GameManager.h"
#include "puzzle/PauseCover.h"

void GameShortcuts::onUpdate() {
    GameManager* g = gm.get();
    PauseCover* cover = pause.get();
    if (!g) return;
    const bool focused = cin::window::hasFocus();
    // A player called away from the window comes back to a hidden board and a stopped clock.
    if (focusedLastFrame_ && !focused && cover && !cover->paused() && !g->board().complete())
        cover->pause();
    focusedLastFrame_ = focused;

    using cin::Key;
    const cin::KeyModifiers mods = cin::input::modifiers();
    if (!mods.ctrl) {
        if (cin::input::keyDown(Key::P) && cover && !g->board().complete()) cover->pause();
        return;
    }
    // Leaving keeps the board in progress, as closing the window does.
    if (cin::input::keyDown(Key::Q)) cin::os::quit(0);
    // A drag in progress keeps its line: the finds change once it has ended.
    if (cin::input::pointerHeld()) return;
    if (cin::input::keyDown(Key::N)) g->askForNewBoard();
    if (cin::input::keyDown(Key::R)) g->restartBoard();
    if (cin::input::keyDown(Key::Z)) {
        if (mods.shift)
            g->redoFind();
        else
            g->undoFind();
    }
}
