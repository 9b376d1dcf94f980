// Where a straightened drag ends: the tile on the nearest of the eight directions from the
// start tile, kept on the board.
#pragma once

#include <cstdint>

#include "platform/types.h"

class GameManager;

namespace straight {

// The tile a straightened drag from tile `start` ends on with the pointer at `pointer` (world
// units): the tile under the pointer when it lies in line with the start, otherwise the tile
// nearest the pointer along the nearest of the eight directions, no further than the board's
// edge. `start` itself when the board has no tiles to measure.
int32_t endTile(const GameManager& gm, int32_t start, cin::Vec3 pointer);

}  // namespace straight
