// Turns SDL's mouse, touch and key events into the engine's input of one frame.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/input.h"

namespace cin {

// Mouse (left button) and the first finger on a touch screen both drive the primary pointer.
// Positions are in drawable pixels: window coordinates are scaled for high-density displays,
// finger coordinates (0 to 1 over the window) by the drawable size.
//
// A frame sees at most one press and one release, in the order they happened: events after a
// change of the button wait for the next frame, so a click quicker than a frame still shows
// the game a press and then a release, each where it happened.
class PointerInput {
  public:
    // Sizes used to convert positions: the window's (in window coordinates) and the drawable's.
    void setSizes(int windowW, int windowH, int drawableW, int drawableH);
    // Takes one event; returns true when it was input for the game (pointer, wheel or key).
    bool handle(const SDL_Event& e);
    // A key pressed by something other than the keyboard (a game controller), with no
    // modifiers held.
    void addKey(Key k) { current_.keysDown.push_back(k); }
    // The input of the frame about to run; starts the next frame's input with the events that
    // had to wait.
    InputSnapshot take();
    // Events are waiting for the next frame (the loop must not sleep).
    bool pending() const { return !deferred_.empty(); }

  private:
    void apply(const SDL_Event& e);
    bool isPointerEvent(const SDL_Event& e) const;
    Vec2 fromWindow(int x, int y) const;

    InputSnapshot current_;
    bool held_ = false;
    bool changedThisFrame_ = false;  // the button went down or up in the frame being gathered
    std::vector<SDL_Event> deferred_;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    int drawableW_ = 1, drawableH_ = 1;
};

}  // namespace cin
