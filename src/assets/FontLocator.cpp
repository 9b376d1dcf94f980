// Looks for the DejaVu Sans font in the override directory and the Debian font paths.
#include "assets/FontLocator.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace cin {

namespace {

// The error_code form reports a missing or inaccessible path as false instead of throwing. Opening
// the file then tests read permission, which the type check doesn't cover.
bool isReadableFile(const std::filesystem::path& p) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return false;
    std::ifstream in(p, std::ios::binary);
    return in.good();
}

}  // namespace

std::vector<std::string> fontSearchDirs() {
    std::vector<std::string> dirs;
    // The null test must come before the dereference, since getenv returns null for an unset
    // variable. The override goes first so that it wins over the system directories.
    if (const char* dir = std::getenv("CINDRALO_FONT_DIR"); dir != nullptr && *dir != '\0') {
        dirs.emplace_back(dir);
    }
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    dirs.emplace_back("/usr/share/fonts/dejavu");
    return dirs;
}

// Directory order decides between several copies. A missing bold file gives nullopt, with no
// fallback to the regular one.
std::optional<std::string> findFontIn(const std::vector<std::string>& dirs, bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const auto& d : dirs) {
        std::filesystem::path p = std::filesystem::path(d) / file;
        if (isReadableFile(p)) return p.string();
    }
    return std::nullopt;
}

std::optional<std::string> findFont(bool bold) {
    return findFontIn(fontSearchDirs(), bold);
}

std::string fontHelpText() {
    return "install fonts-dejavu-core or set CINDRALO_FONT_DIR to a directory holding "
           "DejaVuSans.ttf and DejaVuSans-Bold.ttf";
}

}  // namespace cin
