// A tile's pointer report: the last tile the pointer entered is where a drag that is not
// straightened ends.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"

class GameManager;

class MouseOver : public cin::Behaviour {
  public:
    // --- set by the screen layout: the controller whose board the tile is on
    cin::Ref<GameManager> board;

    void onPointerEnter() override;
};
