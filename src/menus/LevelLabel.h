// The game screen's level label: the level number of the level type being played.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class LevelLabel : public cin::Behaviour {
  public:
    cin::Ref<cin::Text> levelText;
    std::string levelCaption;

    // The screen's first level label. A screen keeps a single one: a later one removes its own
    // object while this one lives, and nothing else can tell it that another came first.
    static cin::Ref<LevelLabel> current;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    // Recomputes levelCaption from the stored level type and its counter.
    void readLevel();
    // Writes levelCaption into levelText.
    void showLevel();
    void rereadLevel();
};
