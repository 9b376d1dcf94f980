// The pen strokes of the digits 0 to 9 and their distance function.
#include "assets/Digits.h"

#include <array>
#include <limits>

namespace cin::art {

namespace {

DigitStroke line(Pt a, Pt b) {
    return {false, a, b, 0, 0, 0};
}
// The centre travels in field a, and b stays unused.
DigitStroke arc(Pt c, float r, float start, float sweep) {
    return {true, c, {}, r, start, sweep};
}

// Angles start at the right and grow clockwise because y points down, so kPi is left and -kPi / 2
// is up.
std::array<std::vector<DigitStroke>, 10> buildStrokes() {
    constexpr float kLeft = kPi;
    constexpr float kUp = -kPi / 2;
    std::array<std::vector<DigitStroke>, 10> s;
    // The top arc runs from the left over the top to the right and the bottom arc returns below.
    // Their ends, at x = 0.5 - 0.45 = 0.05 and 0.95, meet the two straight sides.
    s[0] = {arc({0.5f, 0.5f}, 0.45f, kLeft, kPi), line({0.95f, 0.5f}, {0.95f, 1.1f}),
            arc({0.5f, 1.1f}, 0.45f, 0, kPi), line({0.05f, 1.1f}, {0.05f, 0.5f})};
    s[1] = {line({0.55f, 0.0f}, {0.55f, 1.6f}), line({0.55f, 0.0f}, {0.18f, 0.3f})};
    // The diagonal starts at the computed end of the arc, so changing the arc in one place only
    // would break the join.
    s[2] = {arc({0.5f, 0.47f}, 0.43f, kLeft + 0.25f, kPi * 0.98f),
            line(polar({0.5f, 0.47f}, 0.43f, kLeft + 0.25f + kPi * 0.98f), {0.06f, 1.6f}),
            line({0.06f, 1.6f}, {0.96f, 1.6f})};
    s[3] = {arc({0.5f, 0.4f}, 0.38f, kLeft + 0.5f, kPi - 0.5f + kPi / 2),
            arc({0.5f, 1.16f}, 0.43f, kUp, kPi / 2 + kPi - 0.45f)};
    s[4] = {line({0.72f, 0.0f}, {0.04f, 1.12f}), line({0.04f, 1.12f}, {0.98f, 1.12f}),
            line({0.72f, 0.0f}, {0.72f, 1.6f})};
    s[5] = {line({0.9f, 0.0f}, {0.16f, 0.0f}), line({0.16f, 0.0f}, {0.1f, 0.72f}),
            arc({0.5f, 1.12f}, 0.47f, kLeft + 0.95f, kPi * 2 - 1.5f)};
    s[6] = {arc({0.5f, 1.13f}, 0.45f, 0, kTau), line({0.07f, 1.0f}, {0.62f, 0.0f})};
    s[7] = {line({0.04f, 0.0f}, {0.96f, 0.0f}), line({0.96f, 0.0f}, {0.36f, 1.6f})};
    s[8] = {arc({0.5f, 0.4f}, 0.36f, 0, kTau), arc({0.5f, 1.17f}, 0.42f, 0, kTau)};
    s[9] = {arc({0.5f, 0.47f}, 0.45f, 0, kTau), line({0.93f, 0.6f}, {0.38f, 1.6f})};
    return s;
}

}  // namespace

// Negative values give the strokes of 0, and larger ones use their last digit: 12 gives 2.
const std::vector<DigitStroke>& digitStrokes(int d) {
    static const std::array<std::vector<DigitStroke>, 10> kStrokes = buildStrokes();
    return kStrokes[static_cast<size_t>(d < 0 ? 0 : d % 10)];
}

// Works in cell units and scales the result back. At height 32 the scale is 20, so a point 20
// pixels right of c lands at q = (1.5, 0.8).
float digitDistance(int d, Pt c, float height, Pt p) {
    const float scale = height / 1.6f;
    // Into the digit's own cell, whose centre is (0.5, 0.8).
    Pt q{(p.x - c.x) / scale + 0.5f, (p.y - c.y) / scale + 0.8f};
    float best = std::numeric_limits<float>::max();
    for (const DigitStroke& s : digitStrokes(d)) {
        float dist =
            s.isArc ? sdf::arc(q, s.a, s.radius, s.start, s.sweep) : sdf::segment(q, s.a, s.b);
        // The nearest stroke wins, which joins the strokes into one shape.
        best = std::min(best, dist);
    }
    return best * scale;
}

}  // namespace cin::art
