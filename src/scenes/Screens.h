// The game's five screens, registered with a world by number and (two) by name.
#pragma once

#include "engine/World.h"

namespace cin {

// Adds screens 0 to 4 to the world; the application opens screen 0.
void registerScreens(World& w);

// One builder per screen: creates the objects and wires every reference, like a layout file.
void buildMoreGamesScreen(World& w);  // 0
void buildStartScreen(World& w);      // 1
void buildLevelScreen(World& w);      // 2, "LevelScene"
void buildGameScreen(World& w);       // 3, "MainScene"
void buildShopScreen(World& w);       // 4

}  // namespace cin
