// Rounded stroke digits, so pictures can show numbers without reading a font file.
#pragma once

#include <vector>

#include "assets/Geometry.h"
#include "assets/Raster.h"

namespace cin::art {

// One pen stroke of a digit in a cell 1 wide and 1.6 tall (y down): a line or an arc.
struct DigitStroke {
    bool isArc = false;
    Pt a;              // line start, or arc centre
    Pt b;              // line end
    float radius = 0;  // arc radius
    float start = 0;   // arc start angle (radians, clockwise on screen)
    float sweep = 0;   // arc length in radians
};

// The strokes of digit d (0 to 9).
const std::vector<DigitStroke>& digitStrokes(int d);

// Distance from p to digit d drawn `height` pixels tall centred on c, pen radius excluded.
float digitDistance(int d, Pt c, float height, Pt p);

// Draws digit d centred on c, `height` pixels tall, with a pen `stroke` pixels wide.
template <class Paint>
void drawDigit(Raster& r, int d, Pt c, float height, float stroke, const Paint& paint,
               Blend blend = Blend::Over) {
    float half = height / 2 + stroke;
    r.draw(
        Box::around(c, half, half),
        [=](Pt p) { return digitDistance(d, c, height, p) - stroke / 2; }, paint, 1, blend);
}

}  // namespace cin::art
