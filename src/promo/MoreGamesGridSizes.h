// Adjusts the more-games grid's cells and spacing for a list of known display sizes.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class MoreGamesGridSizes : public cin::Behaviour {
  public:
    int screenWidth = 0;
    int screenHeight = 0;
    cin::Ref<cin::GridLayout> gamesGrid;  // set in the screen layout

    // Records the display size and adjusts `gamesGrid` for it; unknown sizes keep the grid as laid
    // out.
    void onCreate() override;
};
