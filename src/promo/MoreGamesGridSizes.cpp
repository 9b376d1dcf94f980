// The more-games grid's cells and spacing for the display sizes it was tuned for.
#include "promo/MoreGamesGridSizes.h"

#include <optional>

#include "platform/screen.h"
#include "platform/types.h"

namespace {

// What the table gives for a display of w by h pixels; an empty field keeps the grid's own.
struct Adjustment {
    std::optional<cin::Vec2> cellSize;
    std::optional<cin::Vec2> spacing;
};

// Sizes are compared exactly: a display that is not listed changes nothing.
Adjustment forDisplay(int w, int h) {
    using V = cin::Vec2;
    if (w == 720 && h == 1280) return {V{350, 350}, V{20, 20}};
    if (w == 720 && h == 1480) return {V{350, 380}, V{20, 20}};
    if (w == 720 && h == 1640) return {V{320, 320}, V{50, 70}};
    if (w == 1080 && h == 1920) return {V{320, 320}, V{50, 70}};
    if (w == 1080 && h == 2160) return {std::nullopt, V{70, 80}};
    if (w == 1080 && h == 2340) return {V{600, 600}, V{-250, -100}};
    if (w == 1440 && (h == 2560 || h == 2960 || h == 3240)) return {std::nullopt, V{57, 80}};
    if (w >= 1440 && h >= 3200) return {std::nullopt, V{60, 80}};
    if ((w == 828 && h == 1792) || (w == 1125 && h == 2436) || (w == 1242 && h == 2688))
        return {std::nullopt, V{60, 80}};
    return {};
}

}  // namespace

void MoreGamesGridSizes::onCreate() {
    const cin::Vec2 size = cin::screen::size();
    screenWidth = int(size.x);
    screenHeight = int(size.y);
    cin::GridLayout* grid = gamesGrid.get();
    if (!grid) return;
    const Adjustment a = forDisplay(screenWidth, screenHeight);
    if (a.cellSize) grid->cellSize = *a.cellSize;
    if (a.spacing) grid->spacing = *a.spacing;
}
