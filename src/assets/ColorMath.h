// Colour and shading arithmetic for drawing: hex literals, mixing, clamps and ramps.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/types.h"

namespace cin::art {

// A colour from 0xRRGGBB.
constexpr Color hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            alpha};
}

constexpr Color withAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

// Unclamped linear mix, alpha included.
constexpr Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Towards white (t > 0) keeping alpha.
constexpr Color lighten(Color c, float t) {
    return mix(c, {1, 1, 1, c.a}, t);
}
// Towards black keeping alpha.
constexpr Color darken(Color c, float t) {
    return mix(c, {0, 0, 0, c.a}, t);
}

inline float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// The fractional part, in [0, 1) for any v.
inline float fract(float v) {
    return v - std::floor(v);
}

inline float smoothstep(float e0, float e1, float x) {
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

}  // namespace cin::art
