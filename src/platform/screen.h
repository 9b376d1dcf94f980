// The display the game is shown on.
#pragma once

#include "platform/types.h"

namespace cin::screen {

// The display's width and height in pixels, as the backend reports them now.
Vec2 size();

}  // namespace cin::screen
