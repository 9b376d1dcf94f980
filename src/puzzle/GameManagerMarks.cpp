// The marks of found list entries: each in the colour, and the pattern, of the line that found it.
#include "puzzle/FoundMark.h"
#include "puzzle/GameManager.h"
#include "state/PatternKeys.h"

void GameManager::markFound(int32_t k, int32_t colour) {
    if (k < 0 || size_t(k) >= labelTexts_.size()) return;
    if (colour < 0 || size_t(colour) >= foundMaterials.size()) return;
    FoundMark::show(labelTexts_[size_t(k)], foundMaterials[size_t(colour)],
                    line_patterns::on() ? line_patterns::forColour(colour) : 0);
}

int32_t GameManager::colourOfFind(int32_t k) const {
    if (k < 0 || size_t(k) >= numberStarts.size() || size_t(k) >= numberEnds.size()) return k;
    const int32_t start = numberStarts[size_t(k)], end = numberEnds[size_t(k)];
    for (const FoundLine& l : foundLines_)
        if ((l.from == start && l.to == end) || (l.from == end && l.to == start)) return l.colour;
    return k;
}
