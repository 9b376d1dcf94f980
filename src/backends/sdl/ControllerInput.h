// Turns a game controller's buttons and left stick, as SDL's controller mapping names them,
// into the keys the game already reads: the game itself sees only keys.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input.h"

namespace cin {

// The d-pad and the left stick move (the arrows), A presses or anchors (Return), B goes back
// (Escape), Y asks for a hint (H) and Start pauses (P). A stick push is one arrow: it must come
// back near the centre before the same direction counts again.
class ControllerInput {
  public:
    // How far the stick must be pushed to count, and how near the centre it must come back.
    static constexpr Sint16 kPush = 16000;
    static constexpr Sint16 kCentre = 8000;

    // The key an event presses, if any.
    std::optional<Key> keyFor(const SDL_Event& e);
    // Whether the event is one of a controller's (for opening and closing controllers).
    static bool isControllerEvent(const SDL_Event& e);

  private:
    std::optional<Key> stick(Sint16 value, bool& pushedLow, bool& pushedHigh, Key low, Key high);

    bool leftPushed_ = false, rightPushed_ = false, upPushed_ = false, downPushed_ = false;
};

}  // namespace cin
