// Moves a visible focus between the buttons and toggles in front with Tab and the arrows, and
// presses the focused one with Return or Space.
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/picture.h"
#include "platform/ref.h"
#include "platform/types.h"

// Marks the control the keyboard focus starts on in its screen or popup: its main action.
class MainAction : public cin::Component {};
// Marks a control the keyboard passes over because pressing it changes nothing a player sees.
class NoKeyboardFocus : public cin::Component {};

class KeyboardFocus : public cin::Behaviour {
  public:
    // --- set by the screen layout
    cin::Picture ring;  // drawn around the focused control
    cin::Color ringColor{1, 1, 1, 1};
    // False where the arrows move something else (the board's cursor); Tab still moves the
    // focus there, and inside a popup in front the arrows always do.
    bool arrowsMove = true;

    void onUpdate() override;

    // Whether the focus is on show (after a key press, until the mouse is used).
    bool shown() const;
    cin::Object* focused() const { return focused_.get(); }
    void hide();

    // The name of the ring object that marks the focused control.
    static constexpr const char* kRingName = "FocusRing";

  private:
    // The controls a click could reach now (nothing covers their centres) and that do
    // something, in reading order.
    std::vector<cin::Object*> reachable() const;
    // Where the focus starts among `controls`: the main action, else the first in reading order.
    static cin::Object* start(const std::vector<cin::Object*>& controls);
    cin::Object* neighbour(const std::vector<cin::Object*>& controls, cin::Vec2 towards) const;
    void show(cin::Object* control);
    bool down(cin::Key k) const;

    cin::ObjectRef focused_;
    cin::ObjectRef ring_;
    cin::Vec2 lastPointer_{};
    bool pointerSeen_ = false;
};
