// The screen table.
#include "scenes/Screens.h"

#include "scenes/KeyboardFocusLayer.h"

namespace cin {

// Each builder is wrapped by withKeyboardFocus before it is added under its number. Only screens 2
// and 3 get a name; the others pass an empty one.
void registerScreens(World& w) {
    w.addScreen(0, "", withKeyboardFocus(buildMoreGamesScreen));
    w.addScreen(1, "", withKeyboardFocus(buildStartScreen));
    w.addScreen(2, "LevelScene", withKeyboardFocus(buildLevelScreen));
    w.addScreen(3, "MainScene", withKeyboardFocus(buildGameScreen));
    w.addScreen(4, "", withKeyboardFocus(buildShopScreen));
}

}  // namespace cin
