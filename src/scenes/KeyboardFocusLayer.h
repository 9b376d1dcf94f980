// Puts the keyboard focus on every screen of the game.
#pragma once

#include "engine/World.h"

namespace cin {

// The screen builder followed by the screen's keyboard focus object.
World::ScreenBuilder withKeyboardFocus(World::ScreenBuilder build);

}  // namespace cin
