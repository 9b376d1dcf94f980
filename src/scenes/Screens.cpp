// The screen table.
#include "scenes/Screens.h"

namespace cin {

void registerScreens(World& w) {
    w.addScreen(0, "", buildMoreGamesScreen);
    w.addScreen(1, "", buildStartScreen);
    w.addScreen(2, "LevelScene", buildLevelScreen);
    w.addScreen(3, "MainScene", buildGameScreen);
    w.addScreen(4, "", buildShopScreen);
}

}  // namespace cin
