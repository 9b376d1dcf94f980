// Reading the line-patterns switch from the store.
#include "state/PatternKeys.h"

#include "platform/lines.h"
#include "platform/preferences.h"

bool line_patterns::on() {
    return cin::Preferences::GetInt(PrefKeys::kLinePatterns, PrefKeys::kLinePatternsWhenAbsent) !=
           0;
}

int line_patterns::forColour(int colour) {
    // One pattern per list position, so no two entries of a list share one.
    if (colour < 0) return 0;
    return colour % cin::kLinePatternCount + 1;
}
