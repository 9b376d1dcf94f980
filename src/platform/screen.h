// The display the game is shown on.
#pragma once

#include "platform/types.h"

namespace cin::screen {

// The display's width and height in pixels, as the backend reports them now.
Vec2 size();

// Whether the display is wider than tall: the menu screens then keep to a centred column.
bool wide();
// Where the menu screens lay themselves out, in pixels: the whole display when it is upright;
// in a wide one a centred column of a phone's shape (9 by 16) at the display's full height.
Vec2 menuColumn();
// The smallest side, in pixels, of a control a player clicks in a wide window.
inline constexpr float kMinControl = 44;

}  // namespace cin::screen
