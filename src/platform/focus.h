// Whether the game's window has the player's attention (keyboard focus), for time that should
// only count while the player is looking at the game.
#pragma once

namespace cin::window {
// True while the window has focus; a headless run is focused unless a test says otherwise.
bool hasFocus();
}  // namespace cin::window
