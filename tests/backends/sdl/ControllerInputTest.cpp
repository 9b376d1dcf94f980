// A game controller's buttons and left stick, as SDL reports them, become the keys the game
// reads.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "backends/sdl/ControllerInput.h"

namespace cin {
namespace {

SDL_Event button(Uint8 b, Uint32 type = SDL_CONTROLLERBUTTONDOWN) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = b;
    return e;
}

SDL_Event axis(Uint8 a, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = a;
    e.caxis.value = value;
    return e;
}

TEST(ControllerInputTest, ButtonsPressTheKeysThatPlayTheGame) {
    struct Case {
        Uint8 button;
        std::optional<Key> key;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
        {SDL_CONTROLLER_BUTTON_A, Key::Return},
        {SDL_CONTROLLER_BUTTON_B, Key::Escape},
        {SDL_CONTROLLER_BUTTON_Y, Key::H},
        {SDL_CONTROLLER_BUTTON_START, Key::P},
        {SDL_CONTROLLER_BUTTON_X, std::nullopt},
        {SDL_CONTROLLER_BUTTON_GUIDE, std::nullopt},
    };
    for (const Case& c : cases) {
        ControllerInput in;
        EXPECT_EQ(in.keyFor(button(c.button)), c.key) << int(c.button);
        // Letting go presses nothing.
        EXPECT_EQ(in.keyFor(button(c.button, SDL_CONTROLLERBUTTONUP)), std::nullopt);
    }
}

TEST(ControllerInputTest, AStickPushIsOneArrowUntilTheStickComesBackToTheMiddle) {
    ControllerInput in;
    std::vector<Key> keys;
    auto move = [&](Uint8 a, Sint16 v) {
        if (auto k = in.keyFor(axis(a, v))) keys.push_back(*k);
    };
    move(SDL_CONTROLLER_AXIS_LEFTX, 10000);  // not far enough
    move(SDL_CONTROLLER_AXIS_LEFTX, 20000);  // right
    move(SDL_CONTROLLER_AXIS_LEFTX, 32767);  // still the same push
    move(SDL_CONTROLLER_AXIS_LEFTX, 12000);  // eased, not back in the middle
    move(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    move(SDL_CONTROLLER_AXIS_LEFTX, 0);
    move(SDL_CONTROLLER_AXIS_LEFTX, 30000);   // right again
    move(SDL_CONTROLLER_AXIS_LEFTX, -30000);  // straight across: left
    move(SDL_CONTROLLER_AXIS_LEFTY, -30000);  // up
    move(SDL_CONTROLLER_AXIS_LEFTY, 30000);   // down
    move(SDL_CONTROLLER_AXIS_RIGHTX, 30000);  // the right stick moves nothing
    EXPECT_EQ(keys, (std::vector<Key>{Key::Right, Key::Right, Key::Left, Key::Up, Key::Down}));
}

TEST(ControllerInputTest, OnlyControllerEventsAreTakenForTheController) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEADDED;
    EXPECT_TRUE(ControllerInput::isControllerEvent(e));
    e.type = SDL_KEYDOWN;
    EXPECT_FALSE(ControllerInput::isControllerEvent(e));
    e.type = SDL_JOYBUTTONDOWN;  // SDL's controller events carry the mapped form
    EXPECT_FALSE(ControllerInput::isControllerEvent(e));
}

}  // namespace
}  // namespace cin
