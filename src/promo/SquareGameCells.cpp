// Makes the cells of the more-games grid square, 40 % of the display width.
#include "promo/SquareGameCells.h"

#include "platform/screen.h"

void SquareGameCells::onCreate() {
    const cin::Vec2 size = cin::screen::size();
    screenWidth = int(size.x);
    screenHeight = int(size.y);
    if (cin::GridLayout* grid = gamesGrid.get()) {
        const float side = float(screenWidth) / 2.5f;
        grid->cellSize = {side, side};
    }
}
