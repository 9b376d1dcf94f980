// The game screen's keyboard: board play and Escape on its popups.
#pragma once

#include "scenes/ScreenParts.h"

namespace cin {

// Keyboard play on `gm`'s board, and Escape on the won and rate-us popups.
void addGameScreenKeys(ScreenParts& parts, GameManager* gm);

}  // namespace cin
