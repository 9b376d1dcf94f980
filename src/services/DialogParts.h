// The plain, system-style look of the desktop's own dialogs (review, share), drawn above the
// game with the engine's controls.
#pragma once

#include <functional>
#include <string>

#include "platform/object.h"
#include "platform/types.h"
#include "platform/ui.h"

namespace cin::dialog {

inline constexpr Color kInk{0.13f, 0.13f, 0.15f, 1};
inline constexpr Color kGrey{0.45f, 0.45f, 0.5f, 1};
inline constexpr Color kAccent{0.05f, 0.45f, 0.85f, 1};
inline constexpr Color kCard{1, 1, 1, 1};

// A canvas above everything of the game, kept across screen loads like a system window, with
// a dimmed backdrop that takes every press, and a white card of `size` in its middle.
struct Window {
    Object* root = nullptr;
    Object* card = nullptr;
};
Window open(const std::string& name, Vec2 size);

Object* text(const std::string& name, Object* parent, const std::string& s, int fontSize,
             Color color, Vec2 size, Vec2 pos, bool bold = false);

// A flat text button, as dialogs have them.
Button* flatButton(const std::string& name, Object* parent, const std::string& caption, Vec2 size,
                   Vec2 pos, std::function<void()> onClick);

}  // namespace cin::dialog
