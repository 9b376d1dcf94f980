// The level-type buttons: pressing one stores its name as the level type and opens the game.
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class LevelTypeButtons : public cin::Behaviour {
  public:
    // One button per level type, each named exactly by its level type ("8x8" ... "20x20").
    std::vector<cin::Ref<cin::Button>> levelButtons;

    void onStart() override;
    void chooseLevelType();
    void startGame();
};
