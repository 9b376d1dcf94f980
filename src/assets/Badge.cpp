// The start screen's emblem: a glossy badge holding a little board with one found number.
#include <algorithm>

#include "assets/Digits.h"
#include "assets/Makers.h"
#include "assets/Paints.h"
#include "assets/Raster.h"

namespace cin::art::make {

Picture logoBadge() {
    return logoBadgeAt(256);
}

Picture logoBadgeAt(int side) {
    // Drawn on a 256-unit square scaled to `side`, so every size is painted sharp, not resized.
    const float k = static_cast<float>(side) / 256;
    auto at = [k](float v) { return v * k; };
    auto box = [k](float x0, float y0, float x1, float y1) {
        return Box{x0 * k, y0 * k, x1 * k, y1 * k};
    };
    auto soft = [k](float f) { return std::max(1.0f, f * k); };
    Raster r(side, side);
    r.roundedRect(box(18, 22, 238, 246), at(60), withAlpha({0, 0, 0, 1}, 0.45f), soft(24));
    r.roundedRect(box(16, 12, 240, 236), at(58),
                  Linear{{at(16), at(12)}, {at(240), at(236)}, colors::amber, colors::coral});
    r.roundedRect(box(28, 24, 228, 224), at(48),
                  Vertical{at(24), at(224), hex(0x43307F), hex(0x241A55)});
    // Gloss across the rim's upper half.
    r.roundedRect(
        box(24, 16, 232, 120), at(52),
        Vertical{at(16), at(120), withAlpha({1, 1, 1, 1}, 0.22f), withAlpha({1, 1, 1, 1}, 0)},
        soft(2), Blend::Atop);

    static constexpr int kDigits[3][3] = {{4, 7, 1}, {2, 8, 5}, {9, 3, 6}};
    const float cell = 56;
    const float gap = 8;
    const float x0 = 128 - (3 * cell + 2 * gap) / 2;
    const float y0 = 124 - (3 * cell + 2 * gap) / 2;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float x = x0 + static_cast<float>(col) * (cell + gap);
            float y = y0 + static_cast<float>(row) * (cell + gap);
            r.roundedRect(box(x, y + 4, x + cell, y + cell + 4), at(12), hex(0xD9B98F));
            r.roundedRect(box(x, y, x + cell, y + cell), at(12),
                          Vertical{at(y), at(y + cell), hex(0xFFF8EA), hex(0xFBE9CC)});
            drawDigit(r, kDigits[row][col], {at(x + cell / 2), at(y + cell / 2)}, at(30), at(6.5f),
                      colors::tileDigit);
        }
    }
    // The found number: a translucent line over the diagonal.
    Pt a{at(x0 + cell / 2), at(y0 + cell / 2)};
    Pt b{at(x0 + 2 * (cell + gap) + cell / 2), at(y0 + 2 * (cell + gap) + cell / 2)};
    r.line(a, b, at(46), withAlpha(colors::teal, 0.55f));
    // A sparkle at the corner.
    r.polygon(starShape({at(212), at(40)}, at(26), at(7), 4), hex(0xFFF3C4), at(2));
    r.polygon(starShape({at(186), at(26)}, at(11), at(3.5f), 4), hex(0xFFF3C4), at(1));
    return r.toPicture("logo_badge");
}

}  // namespace cin::art::make
