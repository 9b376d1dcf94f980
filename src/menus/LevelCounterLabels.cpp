// Reading the five level counters and writing them into their labels.
#include "menus/LevelCounterLabels.h"

#include "platform/preferences.h"

namespace {
std::string counter(const char* key) {
    // A counter that was never stored reads as level 1.
    return std::to_string(cin::Preferences::GetInt(key, 1));
}
void show(const cin::Ref<cin::Text>& label, const std::string& text) {
    // A label that is not set, or is gone, is skipped.
    if (cin::Text* t = label.get()) t->text = text;
}
}  // namespace

void LevelCounterLabels::onCreate() {
    // The counters are read only here. showCounters() writes these saved strings, so a counter
    // that changes later does not reach the labels by calling it again.
    currentLevel8x8 = counter("L8");
    currentLevel10x10 = counter("L10");
    currentLevel12x12 = counter("L12");
    currentLevel15x15 = counter("L15");
    currentLevel20x20 = counter("L20");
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
