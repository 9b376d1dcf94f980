// The layout of the level chooser's "Play a code" panel and the button that opens it.
#pragma once

#include "platform/object.h"

namespace cin {

// Puts the panel over `canvas` (hidden until opened) and its "Play a code" button at the foot.
void addCodePanel(Object* canvas);

}  // namespace cin
