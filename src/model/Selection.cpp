// The straight-line tests of a selection's two end tiles.
#include "model/Selection.h"

#include <cstdlib>

namespace model {

int32_t selectionStep(int32_t from, int32_t to, int32_t side) {
    if (side <= 0) return 0;
    const int32_t rF = from / side, rS = to / side, cF = from % side, cS = to % side;
    // Tested first, so a single tile, which also shares its column and diagonals, gives 1.
    if (rF == rS) return 1;
    if (cF == cS) return side;
    if (rF - cF == rS - cS) return side + 1;
    // Down-left neighbours are side - 1 apart: on side 8, tiles 7 and 14 both leave 0. The guard
    // avoids a zero modulus.
    if (side > 1 && from % (side - 1) == to % (side - 1)) return side - 1;
    return 0;
}

bool inLine(int32_t from, int32_t to, int32_t side) {
    if (side <= 0) return false;
    const int32_t dr = to / side - from / side, dc = to % side - from % side;
    return dr == 0 || dc == 0 || std::abs(dr) == std::abs(dc);
}

}  // namespace model
