// Makes the cells of the more-games grid square, 40 % of the display width.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class SquareGameCells : public cin::Behaviour {
  public:
    cin::Ref<cin::GridLayout> gamesGrid;  // set in the screen layout
    int screenWidth = 0;
    int screenHeight = 0;

    // Records the display size and sets the cell size to W / 2.5 by W / 2.5.
    void onCreate() override;
};
