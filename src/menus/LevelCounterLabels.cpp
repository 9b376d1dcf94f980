// Reading the five level counters and writing them into their labels.
#include "menus/LevelCounterLabels.h"

#include "model/StoreMapping.h"
#include "state/GameStore.h"

namespace {
void show(const cin::Ref<cin::Text>& label, const std::string& text) {
    if (cin::Text* t = label.get()) t->text = text;
}
}  // namespace

void LevelCounterLabels::onCreate() {
    const model::Progress progress = model::store::readProgress(game_store::preferences());
    std::string* captions[] = {&currentLevel8x8, &currentLevel10x10, &currentLevel12x12,
                               &currentLevel15x15, &currentLevel20x20};
    for (size_t i = 0; i < progress.levelCounters.size(); ++i)
        *captions[i] = std::to_string(progress.levelCounters[i]);
}

void LevelCounterLabels::onStart() {
    showCounters();
}

void LevelCounterLabels::showCounters() {
    show(label8x8, currentLevel8x8);
    show(label10x10, currentLevel10x10);
    show(label12x12, currentLevel12x12);
    show(label15x15, currentLevel15x15);
    show(label20x20, currentLevel20x20);
}
