// Reading the line-patterns switch, and the pattern of each list position.
#include "puzzle/LinePatterns.h"

#include "model/StoreMapping.h"
#include "platform/lines.h"
#include "state/GameStore.h"

bool line_patterns::on() {
    return model::store::linePatterns(game_store::preferences());
}

int line_patterns::forColour(int colour) {
    // One pattern per list position, so no two entries of a list share one.
    if (colour < 0) return 0;
    return colour % cin::kLinePatternCount + 1;
}
