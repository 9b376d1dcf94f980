// The start screen's emblem: a glossy badge holding a little board with one found number.
#include "assets/Digits.h"
#include "assets/Makers.h"
#include "assets/Paints.h"
#include "assets/Raster.h"

namespace cin::art::make {

Picture logoBadge() {
    Raster r(256, 256);
    r.roundedRect({18, 22, 238, 246}, 60, withAlpha({0, 0, 0, 1}, 0.45f), 24);
    r.roundedRect({16, 12, 240, 236}, 58,
                  Linear{{16, 12}, {240, 236}, colors::amber, colors::coral});
    r.roundedRect({28, 24, 228, 224}, 48, Vertical{24, 224, hex(0x43307F), hex(0x241A55)});
    // Gloss across the rim's upper half.
    r.roundedRect({24, 16, 232, 120}, 52,
                  Vertical{16, 120, withAlpha({1, 1, 1, 1}, 0.22f), withAlpha({1, 1, 1, 1}, 0)}, 2,
                  Blend::Atop);

    static constexpr int kDigits[3][3] = {{4, 7, 1}, {2, 8, 5}, {9, 3, 6}};
    const float cell = 56;
    const float gap = 8;
    const float x0 = 128 - (3 * cell + 2 * gap) / 2;
    const float y0 = 124 - (3 * cell + 2 * gap) / 2;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float x = x0 + static_cast<float>(col) * (cell + gap);
            float y = y0 + static_cast<float>(row) * (cell + gap);
            r.roundedRect({x, y + 4, x + cell, y + cell + 4}, 12, hex(0xD9B98F));
            r.roundedRect({x, y, x + cell, y + cell}, 12,
                          Vertical{y, y + cell, hex(0xFFF8EA), hex(0xFBE9CC)});
            drawDigit(r, kDigits[row][col], {x + cell / 2, y + cell / 2}, 30, 6.5f,
                      colors::tileDigit);
        }
    }
    // The found number: a translucent line over the diagonal.
    Pt a{x0 + cell / 2, y0 + cell / 2};
    Pt b{x0 + 2 * (cell + gap) + cell / 2, y0 + 2 * (cell + gap) + cell / 2};
    r.line(a, b, 46, withAlpha(colors::teal, 0.55f));
    // A sparkle at the corner.
    r.polygon(starShape({212, 40}, 26, 7, 4), hex(0xFFF3C4), 2);
    r.polygon(starShape({186, 26}, 11, 3.5f, 4), hex(0xFFF3C4), 1);
    return r.toPicture("logo_badge");
}

}  // namespace cin::art::make
