// Shapes the board's grid for the level type: a fixed column count and the cell size.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class BoardGridShape : public cin::Behaviour {
  public:
    cin::Ref<cin::GridLayout> gl;  // the board's grid

    void onCreate() override;
    void onStart() override { SetGridf(); }
    void SetGridf();
};
