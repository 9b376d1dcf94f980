// The level-type buttons: pressing one stores its name as the level type and opens the game; a
// level type whose board waits in progress says so on its button.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class LevelTypeButtons : public cin::Behaviour {
  public:
    // One button per level type, each named exactly by its level type ("8x8" ... "20x20").
    std::vector<cin::Ref<cin::Button>> levelButtons;
    cin::Color markColor{1, 0.95f, 0.75f, 1};  // the "In progress" mark's text

    // The mark's object name on the button of `type`: "8x8 in progress" ...
    static std::string markName(const std::string& type) { return type + " in progress"; }

    void onStart() override;
    void chooseLevelType();
    void startGame();
};
