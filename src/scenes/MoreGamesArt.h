// The pictures of the more-games screen, drawn in code: backdrop, cards, buttons, placeholder icon.
#pragma once

#include "platform/picture.h"

namespace cin::moregames_art {

// A tall vertical gradient for the screen's backdrop (stretched to the display).
Picture backdrop();
// A white rounded card with a soft edge and a transparent margin, nine-sliced.
Picture card();
// A white rounded pill for the screen's controls, nine-sliced (tinted by the control's colour).
Picture pill();
// The icon a game card shows until its downloaded icon arrives: a rounded tile with a 3 by 3
// pattern of dots.
Picture placeholderIcon();

}  // namespace cin::moregames_art
