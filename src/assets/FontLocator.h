// Finds the game's font file: DejaVu Sans from the Debian package fonts-dejavu-core.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cin {

// Where fonts are looked for, in order: CINDRALO_FONT_DIR when set and not empty, then the
// directories fonts-dejavu-core installs to.
std::vector<std::string> fontSearchDirs();

// The first readable DejaVuSans.ttf (DejaVuSans-Bold.ttf when bold) in `dirs`, or nullopt.
std::optional<std::string> findFontIn(const std::vector<std::string>& dirs, bool bold);

// findFontIn(fontSearchDirs(), bold).
std::optional<std::string> findFont(bool bold);

// One line telling a person how to make a font available.
std::string fontHelpText();

}  // namespace cin
