// Finds the regular and bold font files the game's texts are drawn with.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/TextCache.h"

namespace cin {

// The faces found in `dirs` (see fontSearchDirs). Without a regular face returns nullopt and
// sets `error` to a message for the player: where it looked and how to install a font. A
// missing bold face is not an error: the regular one is emboldened.
std::optional<FontFiles> locateFonts(const std::vector<std::string>& dirs, std::string& error);

}  // namespace cin
