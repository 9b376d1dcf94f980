// A headless run's last frame as a PNG file: the window's drawing, without the window.
#pragma once

#include <string>

#include "backends/sdl/TextCache.h"
#include "engine/World.h"

namespace cin {

// Draws the world's current frame at its screen size with the software renderer and writes it
// to `file`. On failure returns false and says why in `error`.
bool writeScreenshot(const World& world, const FontFiles& fonts, const std::string& file,
                     std::string& error);

}  // namespace cin
