// The layout of the level-type screen's statistics panel and the button that opens it.
#pragma once

#include "platform/object.h"

namespace cin {

// Puts the panel over `canvas` (hidden until opened) and the button that opens it.
void addStatisticsPanel(Object* canvas);

}  // namespace cin
