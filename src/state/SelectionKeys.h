// The preference key of the straight-selection switch and how its value reads.
#pragma once

#include <cstdint>
#include <string>

namespace PrefKeys {
// 1 (or absent): a drag's line runs straight through tile centres; 0: it follows the pointer.
inline const std::string kSelectionSnap = "SelectionSnap";
inline constexpr int32_t kSelectionSnapWhenAbsent = 1;
}  // namespace PrefKeys

namespace selection {
// Whether drags are straightened, as the stored switch says.
bool straightOn();
}  // namespace selection
