// The level counters beside the level-type buttons, read once when the screen opens.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class LevelCounterLabels : public cin::Behaviour {
  public:
    cin::Ref<cin::Text> label8x8;
    cin::Ref<cin::Text> label10x10;
    cin::Ref<cin::Text> label12x12;
    cin::Ref<cin::Text> label15x15;
    cin::Ref<cin::Text> label20x20;

    std::string currentLevel8x8;
    std::string currentLevel10x10;
    std::string currentLevel12x12;
    std::string currentLevel15x15;
    std::string currentLevel20x20;

    void onCreate() override;
    void onStart() override;
    void showCounters();
};
