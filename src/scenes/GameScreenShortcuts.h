// The game screen's desktop shortcuts and what they open: the pause cover, the new-board
// question, the help and keys panels, and the clock in the top bar.
#pragma once

#include "scenes/ScreenParts.h"

namespace cin {

void addGameScreenShortcuts(ScreenParts& parts, GameManager* gm);

}  // namespace cin
