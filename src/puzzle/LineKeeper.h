// Keeps the board's lines on their tiles when the board moves on the screen (a resized window).
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/types.h"

class LineKeeper : public cin::Behaviour {
  public:
    cin::ObjectRef board;  // the grid whose children are the tiles

    // Notes which tiles each line joins.
    void beforeScreenResize() override;
    // Puts every line's ends back on the centres of its tiles.
    void afterScreenResize() override;

  private:
    struct Kept {
        cin::ObjectRef line;
        int from = -1, to = -1;  // tile index under each end, -1 when none
    };
    int tileUnder(cin::Vec3 p) const;
    std::vector<Kept> kept_;
};
