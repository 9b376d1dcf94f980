// The look of the desktop's own dialogs (review, share, an address that would not open): the
// game's popup panel, fonts and pill buttons, drawn above the game with the engine's controls.
#pragma once

#include <functional>
#include <string>

#include "assets/Palette.h"
#include "platform/object.h"
#include "platform/types.h"
#include "platform/ui.h"

namespace cin::dialog {

inline constexpr Color kInk = art::colors::textDark;
inline constexpr Color kGrey = art::colors::textMuted;
inline constexpr Color kAccent = art::colors::buttonPrimary;

// A canvas above everything of the game, kept across screen loads like a system window, with
// a dimmed backdrop that takes every press, and the game's cream popup panel of `size` in its
// middle.
struct Window {
    Object* root = nullptr;
    Object* card = nullptr;
};
Window open(const std::string& name, Vec2 size);

Object* text(const std::string& name, Object* parent, const std::string& s, int fontSize,
             Color color, Vec2 size, Vec2 pos, bool bold = false);

// A pill button with a bold white caption (child "<name> caption"), as the game's popups have.
Button* flatButton(const std::string& name, Object* parent, const std::string& caption, Vec2 size,
                   Vec2 pos, std::function<void()> onClick, Color tint = kAccent);

// Greys a button out and back, keeping `tint` for when it takes presses again.
void showEnabled(Button* button, bool enabled, Color tint = kAccent);

}  // namespace cin::dialog
