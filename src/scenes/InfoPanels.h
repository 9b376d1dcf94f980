// The panels that only tell the player something: how to play on the game screen, the keys,
// and the game's version, licence and credits.
#pragma once

#include "platform/object.h"

namespace cin {

// Each panel covers `canvas` (a canvas of the menus' design size), starts hidden, holds the keys
// while shown and hides itself with Escape or its "Done" button.
Object* helpPanel(Object* canvas);
Object* shortcutsPanel(Object* canvas);
Object* aboutPanel(Object* canvas);

}  // namespace cin
