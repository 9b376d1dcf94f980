// A controller's buttons and stick as key presses.
#include "backends/sdl/ControllerInput.h"

namespace cin {

// Relies on SDL numbering its controller events in one run from axis motion to remapped, so button
// releases and device changes pass as well, though keyFor gives no key for them.
bool ControllerInput::isControllerEvent(const SDL_Event& e) {
    return e.type >= SDL_CONTROLLERAXISMOTION && e.type <= SDL_CONTROLLERDEVICEREMAPPED;
}

std::optional<Key> ControllerInput::keyFor(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        switch (e.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_DPAD_UP:
                return Key::Up;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                return Key::Down;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                return Key::Left;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                return Key::Right;
            case SDL_CONTROLLER_BUTTON_A:
                return Key::Return;
            case SDL_CONTROLLER_BUTTON_B:
                return Key::Escape;
            case SDL_CONTROLLER_BUTTON_Y:
                return Key::H;
            case SDL_CONTROLLER_BUTTON_START:
                return Key::P;
            default:
                return std::nullopt;
        }
    }
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        // SDL's y axis grows downwards, as the board's rows do.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            return stick(e.caxis.value, leftPushed_, rightPushed_, Key::Left, Key::Right);
        // Each axis has its own pair of flags, so a diagonal push can give two arrows, one from
        // each axis's event.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            return stick(e.caxis.value, upPushed_, downPushed_, Key::Up, Key::Down);
    }
    return std::nullopt;
}

// Between kCentre and kPush nothing changes, so a wavering stick does not repeat: 17000 gives
// high, 12000 and then 17000 give nothing, and only after a value such as 5000 does 17000 give
// high again.
std::optional<Key> ControllerInput::stick(Sint16 value, bool& pushedLow, bool& pushedHigh, Key low,
                                          Key high) {
    if (value > -kCentre && value < kCentre) {
        pushedLow = pushedHigh = false;
        return std::nullopt;
    }
    if (value <= -kPush && !pushedLow) {
        pushedLow = true;
        // A fast swing may skip the centre, so each push clears the opposite flag: -20000, 20000,
        // -20000 gives low, high, low.
        pushedHigh = false;
        return low;
    }
    if (value >= kPush && !pushedHigh) {
        pushedHigh = true;
        pushedLow = false;
        return high;
    }
    return std::nullopt;
}

}  // namespace cin
