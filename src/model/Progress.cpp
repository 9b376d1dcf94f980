// What a completed board changes in the player's progress, and how the counters read.
#include "model/Progress.h"

#include <algorithm>

namespace model {

namespace {

// The counter of `type`: its own, the largest board's for any other text.
size_t counterIndex(std::string_view type) {
    const int index = levelTypeIndex(type);
    return index < 0 ? kLevelTypeCount - 1 : size_t(index);
}

// Stored figures are outside input: one more wraps around rather than overflow.
void addOne(int32_t& n) {
    n = int32_t(uint32_t(n) + 1u);
}

}  // namespace

int32_t Progress::chosenCounter() const {
    return levelCounters[counterIndex(levelType)];
}

bool Progress::countersInPractice() const {
    return std::all_of(levelCounters.begin(), levelCounters.end(),
                       [](int32_t c) { return c <= kLastPracticeLevel; });
}

Progress::CountersSet Progress::completeBoard() {
    CountersSet set{};
    addOne(practiseLevels);
    if (!practice()) {
        const size_t i = counterIndex(levelType);
        addOne(levelCounters[i]);
        set[i] = true;
    } else if (levelTypeIndex(levelType) >= 0) {
        // During practice every counter follows the practice board reached; with a level type
        // the chooser never offers, they stay.
        levelCounters.fill(practiseLevels);
        set.fill(true);
    }
    return set;
}

}  // namespace model
