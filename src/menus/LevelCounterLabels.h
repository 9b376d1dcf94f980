// The level counters beside the level-type buttons, read once when the screen opens.
#pragma once

#include <array>
#include <string>

#include "model/LevelRules.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class LevelCounterLabels : public cin::Behaviour {
  public:
    // --- set by the screen layout: each level type's counter label, in the order of the table
    std::array<cin::Ref<cin::Text>, model::kLevelTypeCount> labels;

    // Each counter as its decimal text, read when the screen is made.
    std::array<std::string, model::kLevelTypeCount> currentLevels;

    void onCreate() override;
    void onStart() override;
    void showCounters();
};
