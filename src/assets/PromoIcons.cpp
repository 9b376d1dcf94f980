// App-style icons for sample promotion entries, and the stand-in shown while one downloads.
#include <cmath>

#include "assets/Digits.h"
#include "assets/Makers.h"
#include "assets/Paints.h"
#include "assets/Raster.h"

namespace cin::art::make {

namespace {

// Builds square icons in layers: a gradient tile, highlights clipped to it, a blurred shadow and a
// white motif picked from a table. Each motif function paints a blank layer, which gameIcon uses
// twice, once for the shadow and once for the glyph. Motif coordinates and raster sizes are
// literals in the same 192-pixel space, so changing kSize alone would resize the tile but not what
// is drawn on it.
constexpr float kSize = 192;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kShade{0, 0, 0, 0.32f};
const Box kAll{0, 0, kSize, kSize};

// The motif of one icon, drawn in white on its own layer (cut-outs then stay inside it).
using Motif = void (*)(Raster&);

// Works in units of s with x folded by fabs, so one lobe and half the point serve both sides. The
// final * s turns the distance back into pixels, which the edge antialiasing expects.
float heart(Pt p, Pt c, float s) {
    static const Polygon kPoint({{0, 0.95f}, {1.02f, -0.02f}, {0, -0.4f}, {-1.02f, -0.02f}});
    Pt q{std::fabs(p.x - c.x) / s, (p.y - c.y) / s};
    float lobes = sdf::circle(q, {0.5f, -0.2f}, 0.55f);
    return sdf::unite(lobes, kPoint.distance(q) - 0.02f) * s;
}

void starMotif(Raster& r) {
    r.polygon(starShape({96, 102}, 62, 27, 5), kWhite, 8);
}

void heartMotif(Raster& r) {
    r.draw(
        kAll,
        [](Pt p) {
            return heart(p, {96, 92}, 52);
        },
        kWhite);
}

void digitMotif(Raster& r) {
    r.roundedRect({46, 46, 146, 146}, 24, kWhite);
    drawDigit(r, 7, {96, 96}, 60, 13, kWhite, Blend::Erase);
}

void gridMotif(Raster& r) {
    for (int i = 0; i < 4; ++i) {
        float x = 46 + static_cast<float>(i % 2) * 54;
        // Cells are 46 wide at a pitch of 54, leaving gaps of 8; i = 1 is the paler top right cell
        // at (100, 46).
        float y = 46 + static_cast<float>(i >= 2) * 54;
        r.roundedRect({x, y, x + 46, y + 46}, 12, withAlpha(kWhite, i == 1 ? 0.55f : 1.0f));
    }
}

void moonMotif(Raster& r) {
    const Pt c{88, 98};
    r.draw(
        kAll,
        [c](Pt p) {
            return sdf::subtract(sdf::circle(p, c, 52), sdf::circle(p, c + Pt{30, -22}, 44));
        },
        kWhite);
    r.polygon(starShape({138, 56}, 16, 6, 4), kWhite, 2);
}

void flowerMotif(Raster& r) {
    const Pt c{96, 96};
    for (int k = 0; k < 6; ++k)
        r.circle(polar(c, 34, kTau * static_cast<float>(k) / 6), 24, kWhite);
    // Order matters: the erase trims the petals' inner ends to radius 20, then the disc of 14
    // leaves a clear ring 6 pixels wide.
    r.circle(c, 20, kWhite, 1, Blend::Erase);
    r.circle(c, 14, kWhite);
}

void boltMotif(Raster& r) {
    r.polygon(
        Polygon({{108, 28}, {56, 106}, {92, 106}, {80, 166}, {136, 82}, {100, 82}, {114, 28}}),
        kWhite, 4);
}

void gemMotif(Raster& r) {
    r.polygon(Convex({{64, 52}, {128, 52}, {156, 84}, {96, 150}, {36, 84}}), kWhite, 4);
    // The cuts stop short of the rim (this one spans 38 to 154 in a gem 32 to 160 wide), so the
    // outline stays unbroken.
    r.line({40, 84}, {152, 84}, 4, kWhite, 1, Blend::Erase);
    r.line({76, 86}, {96, 144}, 4, kWhite, 1, Blend::Erase);
    r.line({116, 86}, {96, 144}, 4, kWhite, 1, Blend::Erase);
}

void noteMotif(Raster& r) {
    r.ellipse({70, 138}, 22, 17, kWhite);
    r.ellipse({132, 126}, 22, 17, kWhite);
    r.line({89, 136}, {89, 50}, 10, kWhite);
    r.line({151, 124}, {151, 38}, 10, kWhite);
    r.polygon(Convex({{84, 46}, {156, 32}, {156, 54}, {84, 68}}), kWhite, 2);
}

void leafMotif(Raster& r) {
    // A leaf: the lens where two discs overlap, tilted, with its vein cut out and a stalk.
    const Pt c{100, 88};
    const float turn = -0.8f;
    r.draw(
        kAll,
        [=](Pt p) {
            // Turns the point back instead of the shape, so the lens can be described lying flat:
            // about 100 long and 48 thick.
            Pt q = rotate(p, c, -turn);
            return sdf::intersect(sdf::circle(q, c + Pt{0, 40}, 64),
                                  sdf::circle(q, c + Pt{0, -40}, 64));
        },
        kWhite);
    r.line(polar(c, 40, kPi + turn), polar(c, 34, turn), 5, kWhite, 1, Blend::Erase);
    // Drawn after the vein is erased, so the stalk covers the vein's end where they overlap.
    r.line(polar(c, 44, kPi + turn), polar(c, 72, kPi + turn), 9, kWhite);
}

void crownMotif(Raster& r) {
    r.polygon(Polygon({{40, 136}, {34, 66}, {68, 98}, {96, 50}, {124, 98}, {158, 66}, {152, 136}}),
              kWhite, 5);
    for (Pt c : {Pt{34, 62}, Pt{96, 44}, Pt{158, 62}}) r.circle(c, 10, kWhite);
    r.roundedRect({40, 144, 152, 158}, 5, kWhite);
}

void planetMotif(Raster& r) {
    const Pt c{96, 96};
    r.circle(c, 40, kWhite);
    r.draw(
        kAll,
        [c](Pt p) {
            // Any distance of at least half the feather gives no coverage, so 1 means unpainted;
            // radius 46 against the planet's 40 leaves a gap before the ring reappears.
            Pt q = rotate(p, c, 0.4f);
            // The back half of the ring passes behind the planet.
            if (q.y < c.y && sdf::circle(p, c, 46) < 0) return 1.0f;
            return std::fabs(sdf::ellipse(q, c, 76, 22)) - 5;
        },
        kWhite);
}

struct IconLook {
    Color top;
    Color bottom;
    Motif motif;
};

// Row order is the icon number: gameIcon(1) is the star. A row missing at the end would leave a
// null motif for gameIcon to call.
const IconLook kLooks[kGameIcons] = {
    {hex(0x7B5CFF), hex(0x3A1F8C), starMotif},  {hex(0xFF7FA8), hex(0xD6336C), heartMotif},
    {hex(0x3DD6C6), hex(0x158F86), digitMotif}, {hex(0xFFB347), hex(0xF06A2A), gridMotif},
    {hex(0x3552B8), hex(0x121D52), moonMotif},  {hex(0x8EDC6A), hex(0x3D9A4A), flowerMotif},
    {hex(0xFFE066), hex(0xF5A524), boltMotif},  {hex(0x5FD4F5), hex(0x2779D9), gemMotif},
    {hex(0xFF8A65), hex(0xD84343), noteMotif},  {hex(0x9BE8C8), hex(0x2E9E83), leafMotif},
    {hex(0xC08BFF), hex(0x7A3BC9), crownMotif}, {hex(0x6FA8FF), hex(0x3B3FCF), planetMotif},
};

}  // namespace

// n counts from 1 and indexes the table unchecked.
Picture gameIcon(int n) {
    const IconLook& look = kLooks[n - 1];
    Raster r(192, 192);
    r.roundedRect(kAll, 42, Vertical{0, kSize, look.top, look.bottom});
    // Soft light from the top left and a faint ring pattern, as app icons have.
    r.circle({40, 20}, 150, Radial{{40, 20}, 150, withAlpha(kWhite, 0.28f), withAlpha(kWhite, 0)},
             1, Blend::Atop);
    r.ring({160, 170}, 70, 14, withAlpha(kWhite, 0.08f), 1, Blend::Atop);
    Raster motif(192, 192);
    look.motif(motif);
    // Taken after the motif is finished, so cut-outs and paler parts carry into the shadow.
    Raster shade = motif.silhouette(kShade);
    shade.blur(6);
    r.composite(shade, 1, 0, 5);
    r.composite(motif);
    return r.toPicture("game_icon_" + std::to_string(n));
}

Picture placeholderIcon() {
    Raster r(192, 192);
    r.roundedRect(kAll, 42, Vertical{0, kSize, hex(0x564A7A), hex(0x3A3158)});
    const Color ink = hex(0x8B7FB3);
    // A generic picture glyph: a frame, a sun and two hills.
    r.draw(
        kAll,
        [](Pt p) {
            return std::fabs(sdf::roundedBox(p, {96, 96}, {54, 44}, 12)) - 4;
        },
        ink);
    r.circle({122, 76}, 11, ink);
    const Polygon hills({{48, 136}, {82, 90}, {104, 116}, {118, 102}, {144, 136}});
    // The clip box is the frame's inner edge: half sizes 54 and 44 less half the 8-pixel stroke.
    r.draw(
        {46, 56, 146, 136},
        [&hills](Pt p) {
            return sdf::intersect(hills.distance(p), sdf::roundedBox(p, {96, 96}, {50, 40}, 9));
        },
        ink);
    return r.toPicture("placeholder_icon");
}

}  // namespace cin::art::make
