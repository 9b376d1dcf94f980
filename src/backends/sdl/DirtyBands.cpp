// Gathering changed rectangles into bands of rows.
#include "backends/sdl/DirtyBands.h"

#include <algorithm>

namespace cin {

// Keeps the changed area as one box per band of rows. Until reset() gives a size, add() clips
// everything away; after it, add() widens the box of each band a rectangle crosses, and rects()
// and bounds() read the boxes without emptying them.
void DirtyBands::reset(int width, int height) {
    width_ = width;
    height_ = height;
    // Rounds up: a height of 40 gives 3 bands, the last only 8 rows tall.
    const size_t count = height > 0 ? size_t((height + kRows - 1) / kRows) : 0;
    bands_.assign(count, Band{0, 0, 0, 0});
    rects_.clear();
}

void DirtyBands::add(const SDL_Rect& r) {
    const int x0 = std::max(r.x, 0), x1 = std::min(r.x + r.w, width_);
    const int y0 = std::max(r.y, 0), y1 = std::min(r.y + r.h, height_);
    if (x0 >= x1 || y0 >= y1) return;
    // Rows 10 to 40 (end excluded) are split into 10-16, 16-32 and 32-40.
    for (int b = y0 / kRows; b * kRows < y1; ++b) {
        Band& band = bands_[size_t(b)];
        const int top = std::max(y0, b * kRows), bottom = std::min(y1, (b + 1) * kRows);
        if (band.x0 >= band.x1) {
            band = {x0, top, x1, bottom};
            continue;
        }
        band.x0 = std::min(band.x0, x0);
        band.x1 = std::max(band.x1, x1);
        band.y0 = std::min(band.y0, top);
        band.y1 = std::max(band.y1, bottom);
    }
}

const std::vector<SDL_Rect>& DirtyBands::rects() {
    rects_.clear();
    for (const Band& b : bands_) {
        if (b.x0 >= b.x1) continue;
        if (!rects_.empty()) {
            SDL_Rect& above = rects_.back();
            // Joining needs equal columns and touching rows, so the joined rectangle covers
            // nothing outside the two boxes.
            if (above.x == b.x0 && above.w == b.x1 - b.x0 && above.y + above.h == b.y0) {
                above.h = b.y1 - above.y;
                continue;
            }
        }
        rects_.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
    }
    return rects_;
}

SDL_Rect DirtyBands::bounds() const {
    SDL_Rect all{0, 0, 0, 0};
    for (const Band& b : bands_) {
        if (b.x0 >= b.x1) continue;
        const SDL_Rect r{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
        // SDL ignores an empty rectangle in a union, so the zero start does not stretch the box to
        // the corner.
        SDL_UnionRect(&all, &r, &all);
    }
    return all;
}

}  // namespace cin
