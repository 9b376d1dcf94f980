// The colours that carry a tile's or list label's state on the board.
#pragma once

#include "platform/types.h"

namespace board {
// A list label in this colour lists a number not yet found; any other colour means found.
inline constexpr cin::Color kUnfound{0, 0, 0, 1};
inline constexpr cin::Color kFound{0.3f, 0.3f, 0.3f, 0.3f};
// A digit between the reset and the fill.
inline constexpr cin::Color kDigitReset{0.3f, 0.3f, 0.3f, 0.3f};
inline constexpr cin::Color kDigit{0, 0, 0, 1};
// A tile's own picture: invisible, except for the first tap of a two-tap selection.
inline constexpr cin::Color kTileClear{1, 1, 1, 0};
inline constexpr cin::Color kTileFirstTap{1, 0, 0, 1};
}  // namespace board
