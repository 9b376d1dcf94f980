// Reading the level counters and writing them into their labels.
#include "menus/LevelCounterLabels.h"

#include "model/StoreMapping.h"
#include "state/GameStore.h"

// Copies the stored counters into strings when the screen is made and writes them to the labels at
// start. Calling showCounters later repeats those strings without reading the store again.
void LevelCounterLabels::onCreate() {
    const model::Progress progress = model::store::readProgress(game_store::preferences());
    for (size_t i = 0; i < currentLevels.size(); ++i)
        currentLevels[i] = std::to_string(progress.levelCounters[i]);
}

void LevelCounterLabels::onStart() {
    showCounters();
}

void LevelCounterLabels::showCounters() {
    for (size_t i = 0; i < labels.size(); ++i)
        if (cin::Text* t = labels[i].get()) t->text = currentLevels[i];
}
