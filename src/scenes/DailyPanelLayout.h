// The layout of the level chooser's daily panel and the button that opens it.
#pragma once

#include "platform/object.h"
#include "platform/types.h"

namespace cin {

// Puts the panel over `canvas` (hidden until opened) and its "Daily" button at the foot.
void addDailyPanel(Object* canvas);

}  // namespace cin
