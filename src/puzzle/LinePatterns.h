// The pattern a found line and its list mark carry: one per list position, when the player has
// switched line patterns on.
#pragma once

namespace line_patterns {
// Whether found lines carry patterns, as the stored switch says.
bool on();
// The pattern of the lines that take the colour of list position `colour` (0 for none).
int forColour(int colour);
}  // namespace line_patterns
