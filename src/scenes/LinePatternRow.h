// The "Line patterns" row of the start screen's settings card.
#pragma once

#include "platform/object.h"

namespace cin {

// Adds the row's caption and its On / Off switch to `card`, centred at height `y`; the row is
// 240 units tall.
void addLinePatternRow(Object* card, float y);

}  // namespace cin
