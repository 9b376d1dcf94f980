// Makes the cells of the more-games grid square, 40 % of the display width.
#include "promo/OurGamesImgCOns.h"

#include "platform/screen.h"

void OurGamesImgCOns::onCreate() {
    const cin::Vec2 size = cin::screen::size();
    screenWidth = int(size.x);
    screenHieght = int(size.y);
    if (cin::GridLayout* grid = gr.get()) {
        const float side = float(screenWidth) / 2.5f;
        grid->cellSize = {side, side};
    }
}
