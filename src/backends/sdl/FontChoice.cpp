// Font lookup for the desktop: the asset locator's answer, or a message that says what to do.
#include "backends/sdl/FontChoice.h"

#include "assets/FontLocator.h"

namespace cin {

std::optional<FontFiles> locateFonts(const std::vector<std::string>& dirs, std::string& error) {
    std::optional<std::string> regular = findFontIn(dirs, false);
    if (!regular) {
        std::string where;
        for (const std::string& d : dirs) where += (where.empty() ? "" : ", ") + d;
        error = "no font found (looked in " + (where.empty() ? std::string("no folder") : where) +
                ")\n" + fontHelpText();
        return std::nullopt;
    }
    return FontFiles{*regular, findFontIn(dirs, true).value_or("")};
}

}  // namespace cin
