// The pictures of the more-games screen, drawn with signed distances so their edges are smooth.
#include "scenes/MoreGamesArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/types.h"

namespace cin::moregames_art {

namespace {

uint8_t byte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A picture whose every pixel centre (x, y) is coloured by `shade` (straight alpha).
Picture paint(std::string name, int w, int h, int border,
              const std::function<Color(float x, float y)>& shade) {
    auto p = std::make_shared<PictureData>();
    p->name = std::move(name);
    p->width = w;
    p->height = h;
    p->rgba.resize(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = shade(float(x) + 0.5f, float(y) + 0.5f);
            uint8_t* px = &p->rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            px[0] = byte(c.r);
            px[1] = byte(c.g);
            px[2] = byte(c.b);
            px[3] = byte(c.a);
        }
    for (int& b : p->border) b = border;
    return p;
}

// Signed distance from (x, y) to a rounded rectangle centred at (cx, cy) with half sizes hw, hh.
float roundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    float qx = std::abs(x - cx) - (hw - r);
    float qy = std::abs(y - cy) - (hh - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Coverage of a pixel by the shape whose signed distance is d (one pixel of smoothing).
float coverage(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

}  // namespace

Picture backdrop() {
    const Color top{0.16f, 0.12f, 0.38f, 1}, bottom{0.05f, 0.42f, 0.52f, 1};
    return paint("moregames_backdrop", 4, 256, 0,
                 [&](float, float y) { return Color::lerp(top, bottom, y / 256.0f); });
}

Picture card() {
    constexpr int kSide = 64, kMargin = 5;
    constexpr float kRadius = 16;
    const float half = kSide / 2.0f;
    return paint("moregames_card", kSide, kSide, kMargin + int(kRadius) + 2, [&](float x, float y) {
        float d = roundedBox(x, y, half, half, half - kMargin, half - kMargin, kRadius);
        float shadow = coverage(roundedBox(x, y + 1.5f, half, half, half - kMargin + 1,
                                           half - kMargin + 1, kRadius + 1) /
                                3.0f) *
                       0.25f;
        float a = coverage(d);
        float shade = 1.0f - 0.06f * (y / kSide);
        // The card over its own shadow, both straight alpha.
        float outA = a + shadow * (1 - a);
        if (outA <= 0) return Color{0, 0, 0, 0};
        float v = (shade * a) / outA;
        return Color{v, v, v * 1.02f, outA};
    });
}

Picture pill() {
    constexpr int kW = 96, kH = 48;
    constexpr float kRadius = 24;
    return paint("moregames_pill", kW, kH, int(kRadius), [&](float x, float y) {
        float d = roundedBox(x, y, kW / 2.0f, kH / 2.0f, kW / 2.0f - 1, kH / 2.0f - 1, kRadius - 1);
        float shine = 1.0f - 0.18f * (y / kH);
        return Color{shine, shine, shine, coverage(d)};
    });
}

Picture placeholderIcon() {
    constexpr int kSide = 128;
    const Color top{0.98f, 0.62f, 0.25f, 1}, bottom{0.91f, 0.30f, 0.42f, 1};
    return paint("moregames_placeholder", kSide, kSide, 0, [&](float x, float y) {
        float c = kSide / 2.0f;
        float tile = coverage(roundedBox(x, y, c, c, c - 2, c - 2, 26));
        Color base = Color::lerp(top, bottom, (x + y) / (2.0f * kSide));
        // A 3 by 3 pattern of dots, like a small number board.
        float dot = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                float cx = c + float(i - 1) * 30, cy = c + float(j - 1) * 30;
                dot = std::max(dot, coverage(std::hypot(x - cx, y - cy) - 9));
            }
        Color out = Color::lerp(base, Color{1, 1, 1, 1}, dot * 0.9f);
        out.a = tile;
        return out;
    });
}

}  // namespace cin::moregames_art
