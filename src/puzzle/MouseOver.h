// A tile's pointer report: the last tile the pointer entered is where a drag that is not
// straightened ends.
#pragma once

#include <cstdint>

#include "platform/behaviour.h"
#include "platform/ref.h"

class GameManager;

class MouseOver : public cin::Behaviour {
  public:
    // --- set by the controller that builds the tile
    cin::Ref<GameManager> board;
    int32_t tile = 0;  // the tile's index on the board

    void onPointerEnter() override;
};
