// The preference key of the line-patterns switch and how its value reads.
#pragma once

#include <cstdint>
#include <string>

namespace PrefKeys {
// 1: every found line and its list entry's mark carry a pattern of their own; 0 (or absent):
// colour alone.
inline const std::string kLinePatterns = "LinePatterns";
inline constexpr int32_t kLinePatternsWhenAbsent = 0;
}  // namespace PrefKeys

namespace line_patterns {
// Whether found lines carry patterns, as the stored switch says.
bool on();
// The pattern of the lines that take the colour of list position `colour` (0 for none).
int forColour(int colour);
}  // namespace line_patterns
