// Plain shapes and control faces: rounded rectangles, discs, shadows, tiles, panels, buttons.
#include <cmath>

#include "assets/Makers.h"
#include "assets/Paints.h"
#include "assets/Raster.h"
#include "assets/Rng.h"
#include "assets/Scenery.h"

namespace cin::art::make {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

Color grey(float v, float a = 1) {
    return {v, v, v, a};
}

// A blurred dark copy of a rounded rectangle, drawn with a wide soft edge.
void shadow(Raster& r, Box box, float radius, float softness, float alpha) {
    r.roundedRect(box, radius, withAlpha(kBlack, alpha), softness);
}

}  // namespace

Picture roundedRect() {
    Raster r(96, 96);
    r.roundedRect({0, 0, 96, 96}, 28, kWhite);
    return r.toPicture("rounded_rect", {32, 32, 32, 32});
}

Picture roundedRectOutline() {
    Raster r(96, 96);
    const Pt c{48, 48};
    const Pt h{48, 48};
    r.draw(
        {0, 0, 96, 96}, [=](Pt p) { return std::fabs(sdf::roundedBox(p, c, h, 28) + 3) - 3; },
        kWhite);
    return r.toPicture("rounded_rect_outline", {32, 32, 32, 32});
}

Picture circle() {
    Raster r(128, 128);
    r.circle({64, 64}, 63, kWhite);
    return r.toPicture("circle");
}

Picture softShadow() {
    Raster r(128, 128);
    shadow(r, {24, 24, 104, 104}, 24, 40, 0.55f);
    return r.toPicture("soft_shadow", {48, 48, 48, 48});
}

Picture tile() {
    Raster r(128, 128);
    // The lip shows below the face, so a tinted tile reads as a slightly raised key.
    r.roundedRect({0, 4, 128, 128}, 26, grey(0.74f));
    r.roundedRect({0, 0, 128, 119}, 26, Vertical{0, 119, kWhite, grey(0.93f)});
    // A faint bright rim along the top edge of the face.
    r.draw(
        {0, 0, 128, 40},
        [](Pt p) {
            return std::fabs(sdf::roundedBox(p, {64, 59.5f}, {62, 57.5f}, 24)) - 1.0f;
        },
        Vertical{0, 30, withAlpha(kWhite, 0.9f), withAlpha(kWhite, 0)}, 1.5f);
    return r.toPicture("tile");
}

Picture tileShadow() {
    Raster r(128, 128);
    shadow(r, {12, 20, 116, 124}, 26, 22, 0.45f);
    return r.toPicture("tile_shadow");
}

Picture panel() {
    Raster r(192, 192);
    shadow(r, {14, 20, 178, 186}, 44, 26, 0.45f);
    // A warm edge, then the cream body inset from it: a soft border without a hard line.
    r.roundedRect({16, 16, 176, 176}, 40, Vertical{16, 176, hex(0xF3DDBE), hex(0xE2C29B)});
    r.roundedRect({20, 20, 172, 171}, 36, Vertical{20, 171, hex(0xFFFBF3), hex(0xFCEEDA)});
    r.draw(
        {20, 20, 172, 60},
        [](Pt p) {
            return std::fabs(sdf::roundedBox(p, {96, 95.5f}, {74, 73.5f}, 34)) - 1.2f;
        },
        Vertical{20, 50, withAlpha(kWhite, 0.9f), withAlpha(kWhite, 0)}, 1.5f);
    return r.toPicture("panel", {64, 64, 64, 64});
}

Picture boardFrame() {
    Raster r(192, 192);
    shadow(r, {10, 16, 182, 188}, 42, 24, 0.5f);
    r.roundedRect({12, 12, 180, 180}, 38, Vertical{12, 180, hex(0xFFE7C2), hex(0xF2C48A)});
    // The well the tiles sit in: translucent so the wallpaper glows through.
    r.roundedRect({22, 22, 170, 170}, 30, kWhite, 1, Blend::Erase);
    r.roundedRect({22, 22, 170, 170}, 30,
                  Vertical{22, 170, hex(0x170F33, 0.78f), hex(0x2A1D52, 0.78f)});
    // An inner shadow under the rim's top edge, fading towards the middle of the well.
    r.draw(
        {22, 22, 170, 170},
        [](Pt p) {
            return sdf::roundedBox(p, {96, 96}, {74, 74}, 30);
        },
        [](Pt p) {
            float inside = -sdf::roundedBox(p, {96, 96}, {74, 74}, 30);
            float fromTop = p.y - 22;
            float a =
                0.45f * (1 - smoothstep(0, 9, inside)) + 0.25f * (1 - smoothstep(0, 16, fromTop));
            return withAlpha(kBlack, a);
        });
    return r.toPicture("board_frame", {64, 64, 64, 64});
}

Picture button(ButtonShape shape) {
    const bool pill = shape == ButtonShape::Pill;
    const int w = pill ? 256 : 160;
    const int h = pill ? 96 : 160;
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    Raster r(w, h);
    const float lip = pill ? 8 : 10;  // how far the darker lip shows below the face
    const float bottom = fh - 6;      // room left for the shadow
    const float faceBottom = bottom - lip;
    // The pill keeps short straight sides inside its nine-slice middle band, so it stretches
    // taller without bulging.
    const float radius = pill ? 34.0f : 44.0f;
    auto body = [&](Box b, const auto& paint, float feather = 1) {
        if (shape == ButtonShape::Round) {
            float rad = (b.y1 - b.y0) / 2;
            r.circle({fw / 2, (b.y0 + b.y1) / 2}, rad, paint, feather);
        } else {
            r.roundedRect(b, radius, paint, feather);
        }
    };
    const float inset = shape == ButtonShape::Round ? 8.0f : 0.0f;
    body({inset + 4, 8, fw - inset - 4, fh}, withAlpha(kBlack, 0.35f), 10);
    body({inset, lip, fw - inset, bottom}, grey(0.62f));
    body({inset, 0, fw - inset, faceBottom}, Vertical{0, faceBottom, grey(0.97f), grey(0.84f)});
    // Gloss: a bright band over the upper half of the face, fading downwards.
    const float gi = pill ? 14.0f : 18.0f;
    body({inset + gi, 6, fw - inset - gi, faceBottom * 0.52f},
         Vertical{6, faceBottom * 0.52f, withAlpha(kWhite, 0.85f), withAlpha(kWhite, 0.15f)}, 2);
    const char* names[] = {"button_pill", "button_rounded", "button_round"};
    std::array<int, 4> border = {0, 0, 0, 0};
    if (shape == ButtonShape::Pill) border = {48, 44, 48, 48};
    if (shape == ButtonShape::Rounded) border = {56, 56, 56, 56};
    return r.toPicture(names[static_cast<int>(shape)], border);
}

Picture backgroundGradient() {
    Raster r(360, 640);
    r.coverRows([](float y) { return mix(hex(0x3C1F5E), hex(0x181A4A), y / 640); });
    // A warm glow high up, where titles sit.
    glow(r, {180, 150}, 330, hex(0x7A3A7E, 0.5f));
    Rng rng(0xB0CE);
    const Color tones[] = {colors::coral, colors::amber, colors::teal, colors::lavender,
                           colors::rose};
    for (int i = 0; i < 18; ++i) {
        Pt c{rng.range(-20, 380), rng.range(-20, 660)};
        float rad = rng.range(8, 56);
        Color tone = tones[rng.below(0, 5)];
        float a = rng.range(0.05f, 0.16f);
        r.circle(c, rad, withAlpha(tone, a), rad * 0.35f);
        r.ring(c, rad * 0.92f, 2.5f, withAlpha(lighten(tone, 0.4f), a * 0.5f), 2.5f);
    }
    return r.toPicture("background");
}

}  // namespace cin::art::make
