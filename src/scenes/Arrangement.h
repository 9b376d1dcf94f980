// Lays a screen's own pieces out for the display size, before the first frame and again on
// every size change, so a resized window looks as if the screen had been opened at that size.
#pragma once

#include <functional>

#include "platform/behaviour.h"
#include "platform/types.h"

namespace cin {

class Arrangement : public Behaviour {
  public:
    // Places the pieces for a display of this many pixels. On a resize it runs before the
    // game's own layout rules of the same screen when the arrangement is made first on it.
    std::function<void(Vec2 display)> arrange;
    // After the layout pass of a resize: for pieces sized from others (cards from their grid).
    std::function<void(Vec2 display)> settle;

    // Places the pieces now, from the screen builder (before the game's rules are created).
    void apply(Vec2 display);
    // Before the first frame only when the size has changed since the builder placed them.
    void onStart() override;
    void onScreenResize() override;
    void afterScreenResize() override;

  private:
    Vec2 placedFor_{};
};

// Makes the screen's arrangement on a node of its own under `canvas`; make it before the
// behaviours whose rules build on what it places.
Arrangement* addArrangement(Object* canvas);

}  // namespace cin
