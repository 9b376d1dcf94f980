// The second wallpaper set: sixteen repeating patterns, each in its own colours.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/Art.h"
#include "assets/Digits.h"
#include "assets/Makers.h"
#include "assets/Scenery.h"

namespace cin::art::make {

namespace {

using namespace wallpaper_canvas;

// Builds one numbered pattern as a picture. wallpaper16 makes a raster and a random source seeded
// from the number, then hands both to a painter picked from kPainters. A painter either works out
// a pixel's colour from its position, folding it into a repeating cell, or stamps shapes one after
// another so that later ones hide earlier ones. Painters that use the Rng share its single stream,
// so adding or reordering a draw changes what follows it. cover turns a signed distance in pixels
// into opacity for soft edges: 1 from half a pixel inside, 0.5 on the edge, 0 from half a pixel
// outside.
float cover(float d) {
    return clamp01(0.5f - d);
}

// A stable pseudo-random value in [0, 1) for a pattern cell.
float cellHash(int i, int j, uint32_t seed) {
    // Each coordinate has its own multiplier, so (i, j) and (j, i) hash differently. The casts to
    // unsigned make negative cells wrap in a defined way.
    uint32_t h =
        static_cast<uint32_t>(i) * 0x8DA6B343u ^ static_cast<uint32_t>(j) * 0xD8163841u ^ seed;
    h ^= h >> 13;
    h *= 0x85EBCA6Bu;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so the largest result stays just below 1. Dividing a full
    // 32-bit value could round up to 1.
    return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

// The colour of repeating bands along coordinate v (band index = floor(v)), softened at the
// boundaries; `pixels` is how many pixels one unit of v spans across the bands.
template <size_t N>
Color bands(float v, float pixels, const Color (&palette)[N]) {
    float i = std::floor(v);
    float f = v - i;
    auto pick = [&](float k) {
        // % keeps the sign of its left side, so band -1 of 6 gives -1 and needs N added to reach
        // entry 5. Without that, bands before the origin would index outside the palette.
        long m = static_cast<long>(k) % static_cast<long>(N);
        return palette[static_cast<size_t>(m < 0 ? m + static_cast<long>(N) : m)];
    };
    Color c = pick(i);
    float toLow = f * pixels;
    float toHigh = (1 - f) * pixels;
    // Both sides of a boundary meet at an even blend. With v = 2.01 and 30 pixels per band, toLow
    // is 0.3, so the band's own colour weighs 0.8 and the previous band's 0.2. Bands must be at
    // least a pixel wide, or the two soft edges would overlap.
    if (toLow < 0.5f) return mix(pick(i - 1), c, 0.5f + toLow);
    if (toHigh < 0.5f) return mix(pick(i + 1), c, 0.5f + toHigh);
    return c;
}

void vignette(Raster& r, Color edge) {
    // Darkens with the squared distance from the middle: no square root per pixel.
    const float inv = 1.0f / (420 * 420);
    // The edge colour reaches its own alpha 420 pixels from the middle and is held there by the
    // min. Halfway out, at 210 pixels, it has a quarter of it.
    r.cover([=](Pt p) {
        Pt d = p - Pt{kFW / 2, kFH / 2};
        return withAlpha(edge, edge.a * std::min(dot(d, d) * inv, 1.0f));
    });
}

void polkaDots(Raster& r, Rng&) {
    r.coverRows([](float y) { return mix(hex(0xFF8F7E), hex(0xEE5E7C), y / kFH); });
    const float step = 40;
    // 0.866 is half the square root of 3. With alternate rows shifted by 20, a dot's neighbours in
    // the next row are sqrt(20² + 34.64²) = 40 pixels away, the same as those beside it.
    const float rowH = step * 0.866f;
    auto dot = [=](Pt p, float lift) {
        // lift is added to y, which grows downwards, so a positive lift moves the dots down. Row
        // -1 can then occur at the top, and the parity test still treats it as odd because -1 % 2
        // is not 0.
        float j = std::floor((p.y - lift) / rowH);
        float off = static_cast<long>(j) % 2 == 0 ? 0 : step / 2;
        // Looking at the one dot in the pixel's own cell is enough: its radius of 9.5 stays within
        // the cell's half sizes of 20 and 17.3.
        float cx = (std::floor((p.x - off) / step) + 0.5f) * step + off;
        float cy = (j + 0.5f) * rowH + lift;
        return sdf::circle(p, {cx, cy}, 9.5f);
    };
    // The shadow goes first, 2.5 pixels lower, so the cream dots cover all but its lower edge.
    r.draw(
        kAll, [&](Pt p) { return dot(p, 2.5f); }, hex(0x8A1F45, 0.22f), 4);
    r.draw(
        kAll, [&](Pt p) { return dot(p, 0); }, hex(0xFFF4E6, 0.95f));
}

void diagonalStripes(Raster& r, Rng&) {
    const Color tones[] = {hex(0x2EC4B6), hex(0x23A89C)};
    r.cover([&](Pt p) {
        // Dividing x + y by the square root of 2 makes s a true distance across the stripes, so 30
        // is their width in pixels.
        float s = (p.x + p.y) * 0.70710678f;
        Color c = bands(s / 30, 30, tones);
        float edge = std::fabs(fract(s / 30 + 0.5f) - 0.5f) * 30;  // pixels to a boundary
        // A pale seam on each boundary: full strength up to 0.7 pixels away and gone at 1.7.
        c = mix(c, hex(0xE9FFF9), 0.45f * cover(edge - 1.2f));
        return c;
    });
    r.coverRows([](float y) { return mix(hex(0xFFFFFF, 0.08f), hex(0x083B45, 0.35f), y / kFH); });
}

void honeycomb(Raster& r, Rng&) {
    const float rc = 24;  // circumradius of a cell
    // The repeat is a rectangle of 72 by 41.57 pixels that holds two cells, the second shifted by
    // half the repeat both ways.
    const Pt s{3 * rc, 1.7320508f * rc};
    r.cover([=](Pt p) {
        // The offset of q from the middle of its repeat. floor rather than truncation matters
        // because p - s / 2 is negative near the origin.
        auto local = [&](Pt q) {
            return Pt{q.x - s.x * std::floor(q.x / s.x) - s.x / 2,
                      q.y - s.y * std::floor(q.y / s.y) - s.y / 2};
        };
        Pt a = local(p);
        Pt b = local(p - s * 0.5f);
        // The nearer of the two candidate centres owns the pixel, which is what gives the
        // hexagonal cells. Comparing squared lengths avoids two square roots.
        Pt l = dot(a, a) < dot(b, b) ? a : b;
        Pt centre = p - l;
        // Distance to a flat-topped hexagon of apothem ap, a little smaller than its cell.
        const float ap = rc * 0.8660254f - 2.5f;
        // The absolute values fold the hexagon into one quarter, and the reflection across the
        // line with normal k folds its slanted side onto the flat one. A single edge at height ap,
        // reaching 0.577 ap each way, then serves for six.
        const Pt k{-0.8660254f, 0.5f};
        Pt q{std::fabs(l.x), std::fabs(l.y)};
        q = q - k * (2 * std::min(dot(k, q), 0.0f));
        q = Pt{q.x - std::clamp(q.x, -0.5773503f * ap, 0.5773503f * ap), q.y - ap};
        float d = length(q) * (q.y > 0 ? 1.0f : -1.0f);
        // Centres lie on multiples of 36 and 20.78 pixels, so the quotients are whole numbers
        // apart from float error. Rounding removes that error; otherwise pixels of one cell could
        // hash to different colours.
        float v = cellHash(static_cast<int>(std::lround(centre.x / (rc * 1.5f))),
                           static_cast<int>(std::lround(centre.y / (rc * 0.8660254f))), 0x40EEu);
        Color cell = mix(hex(0xFFC85E), hex(0xF0962C), v);
        // A sheen from 0.16 at the cell's top edge, where l.y is -ap, down to nothing at the
        // bottom edge.
        cell = lighten(cell, 0.16f * clamp01(0.5f - l.y / (2 * ap)));
        return mix(hex(0xA85A12), cell, cover(d));
    });
    vignette(r, hex(0x6A3008, 0.35f));
}

void lowPoly(Raster& r, Rng& rng) {
    const Gradient g{{0, hex(0x2B1D6B)}, {0.5f, hex(0xB8327A)}, {1, hex(0xFF8A4C)}};
    sky(r, g, kFH);
    const int cols = 7;
    const int rows = 12;
    // Seven columns of points make six cells, hence cols - 1. The same holds for the rows.
    const float cw = kFW / (cols - 1);
    const float ch = kFH / (rows - 1);
    std::vector<Pt> pts;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            // Border points keep their place across the border and take no random draw for it, so
            // the triangles reach the picture's edges.
            bool edgeX = i == 0 || i == cols - 1;
            bool edgeY = j == 0 || j == rows - 1;
            // A shift of at most 0.32 of a cell leaves neighbours at least 0.36 of a cell apart,
            // so the points keep their order along a row or column.
            float jx = edgeX ? 0 : rng.range(-0.32f, 0.32f) * cw;
            float jy = edgeY ? 0 : rng.range(-0.32f, 0.32f) * ch;
            pts.push_back({static_cast<float>(i) * cw + jx, static_cast<float>(j) * ch + jy});
        }
    }
    auto at = [&](int i, int j) {
        return pts[static_cast<size_t>(j) * cols + static_cast<size_t>(i)];
    };
    // One flat colour per triangle, taken from the sky gradient at the height of its centroid and
    // then varied at random, which gives the faceted look.
    auto tri = [&](Pt a, Pt b, Pt c) {
        Pt m{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
        r.polygon(Convex({a, b, c}), lighten(g.at(m.y / kFH), rng.range(-0.08f, 0.14f)));
    };
    for (int j = 0; j + 1 < rows; ++j) {
        for (int i = 0; i + 1 < cols; ++i) {
            // The splitting diagonal alternates like a chessboard, so the triangles don't lean one
            // way.
            if ((i + j) % 2 == 0) {
                tri(at(i, j), at(i + 1, j), at(i + 1, j + 1));
                tri(at(i, j), at(i + 1, j + 1), at(i, j + 1));
            } else {
                tri(at(i, j), at(i + 1, j), at(i, j + 1));
                tri(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
            }
        }
    }
}

void zigzag(Raster& r, Rng&) {
    const Color tones[] = {hex(0x14395B), hex(0x1C7C7D), hex(0x7BD3B5),
                           hex(0xF2EED5), hex(0x1C7C7D), hex(0x7BD3B5)};
    const float amp = 18;
    const float period = 48;
    const float band = 30;
    // The wave climbs 18 pixels in half a period of 24, a slope of 0.75. norm is then 0.8, and a
    // band 30 pixels tall measures 24 straight across, the width bands needs for even softening.
    const float slope = 2 * amp / period;
    const float norm = 1 / std::sqrt(1 + slope * slope);
    r.cover([&](Pt p) {
        float tri = std::fabs(fract(p.x / period) - 0.5f) * 2;
        return bands((p.y + amp * tri) / band, band * norm, tones);
    });
}

void ripples(Raster& r, Rng&) {
    // The colours darken up to the ninth ring and then retrace three steps. Twelve rings of 26
    // pixels make 312, after which the list starts again.
    const Color rings[] = {hex(0xFFD36E), hex(0xF7A35C), hex(0xF07E6E), hex(0xD85C7F),
                           hex(0xB84A8C), hex(0x8A3A8E), hex(0x5A2A82), hex(0x3A2070),
                           hex(0x2A1B5A), hex(0x3A2070), hex(0x5A2A82), hex(0x8A3A8E)};
    const Pt c{180, 280};
    r.cover([&](Pt p) {
        float d = length(p - c) / 26;
        Color col = bands(d, 26, rings);
        float line = std::fabs(fract(d) - 0.5f) * 26;
        return mix(col, kWhite, 0.12f * cover(13 - line - 0.8f) * cover(line - 12.2f + 0.5f));
    });
    glow(r, c, 90, hex(0xFFF4C8, 0.5f));
}

void confetti(Raster& r, Rng& rng) {
    r.coverRows([](float y) { return mix(hex(0x3A3A4C), hex(0x23232E), y / kFH); });
    const Color bright[] = {hex(0xFF6F61), hex(0xFFB547), hex(0x2EC4B6), hex(0xF78FB3),
                            hex(0x7BD389), hex(0x5AA9F0), hex(0xFFE066)};
    for (int i = 0; i < 150; ++i) {
        // Centres may fall just outside the canvas, so some pieces are cut by its edges. Braces
        // evaluate x before y, which fixes the order of the two draws.
        Pt c{rng.range(-10, 370), rng.range(-10, 650)};
        Color col = bright[rng.below(0, 7)];
        // turn is drawn for circles too, which don't use it. Only the circle case takes a further
        // draw, for its radius.
        float turn = rng.range(0, kPi);
        switch (rng.below(0, 4)) {
            case 0:
                r.draw(
                    Box::around(c, 12, 12),
                    [=](Pt p) {
                        // Turning the pixel back by turn leaves the box itself upright. Its
                        // corners reach at most 8.9 pixels from c, so the 12-pixel bounds hold it
                        // at any angle.
                        return sdf::roundedBox(rotate(p, c, -turn), c, {4, 8}, 2);
                    },
                    col);
                break;
            case 1:
                r.circle(c, rng.range(3.5f, 6), col);
                break;
            case 2:
                r.arc(c, 7, turn, 2.2f, 3, col);
                break;
            default:
                r.polygon(regularShape(c, 6, 3, turn), col, 1);
                break;
        }
    }
}

void argyle(Raster& r, Rng&) {
    const float w = 60;
    const float h = 90;
    const float g = 1 / std::sqrt(1 / (w * w) + 1 / (h * h));  // pixels per unit across a line
    r.cover([=](Pt p) {
        // Whole values of u and v are two families of slanted lines, which enclose diamonds 60
        // pixels wide and 90 tall.
        float u = p.x / w + p.y / h;
        float v = p.x / w - p.y / h;
        float du = std::fabs(fract(u + 0.5f) - 0.5f) * g;
        float dv = std::fabs(fract(v + 0.5f) - 0.5f) * g;
        // floor comes before the cast because v can be negative, and truncation would merge the
        // strips on both sides of zero. Testing != 0 also accepts the remainder -1.
        bool odd = (static_cast<long>(std::floor(u)) + static_cast<long>(std::floor(v))) % 2 != 0;
        Color a = hex(0xE56F8C);
        Color b = hex(0x9C3A5E);
        Color col = odd ? a : b;
        float edge = std::min(du, dv);
        // On a line the colour is half its own and half the average of both, which softens the
        // step between diamonds over a pixel.
        col = mix(mix(a, b, 0.5f), col, clamp01(edge + 0.5f));
        // Fine cream threads crossing through the diamonds' middles.
        float tu = std::fabs(fract(u) - 0.5f) * g;
        float tv = std::fabs(fract(v) - 0.5f) * g;
        // max rather than a sum, so the threads are no brighter where they cross.
        float thread = std::max(cover(tu - 0.8f), cover(tv - 0.8f));
        return mix(col, hex(0xFFEBD8), 0.6f * thread);
    });
}

void fishScales(Raster& r, Rng&) {
    const float rad = 26;
    const Gradient g{{0, hex(0x9BE7E6)}, {0.5f, hex(0x3A9FD0)}, {1, hex(0x1D3F80)}};
    r.cover([&](Pt p) {
        // Lower rows overlap upper ones: the first row (from below) whose scale holds p wins.
        int top = static_cast<int>(std::floor(p.y / (rad * 0.75f)));
        // Rows are 19.5 pixels apart and scales have a radius of 26, so scales from row top + 2 up
        // to top - 1 can reach p. A row further either way cannot.
        for (int j = top + 2; j >= top - 2; --j) {
            float cy = static_cast<float>(j) * rad * 0.75f;
            float off = (j % 2 == 0) ? 0 : rad;
            // The nearest centre in this row; centres are 52 pixels apart, and odd rows are
            // shifted by half of that.
            float cx = std::round((p.x - off) / (2 * rad)) * 2 * rad + off;
            float d = sdf::circle(p, {cx, cy}, rad);
            if (d < 0.5f) {
                Color base = g.at(cy / kFH);
                Color shade = mix(lighten(base, 0.25f), base, clamp01((cy + rad - p.y) / rad));
                Color rim = darken(base, 0.35f);
                Color in = mix(rim, shade, cover(-d - 2.5f));
                float a = cover(d);
                if (a >= 1) return in;
                // Antialias against the scale behind.
                float cy2 = cy - rad * 0.75f;
                Color behind = darken(g.at(cy2 / kFH), 0.35f);
                return mix(behind, in, a);
            }
        }
        return g.at(p.y / kFH);
    });
}

void wavyLines(Raster& r, Rng&) {
    r.coverRows([](float y) { return mix(hex(0x0F5560), hex(0x082F3A), y / kFH); });
    const float gap = 22;
    // Line k sits at (k - 1) * gap, so the first lies above the canvas and the extra ones run past
    // its bottom. Waves that swing in from outside are still drawn.
    const int lines = static_cast<int>(kFH / gap) + 4;
    // Each line's height and slope at every column, worked out once.
    std::vector<float> height(static_cast<size_t>(lines * kW));
    std::vector<float> norm(static_cast<size_t>(lines * kW));
    for (int k = 0; k < lines; ++k) {
        for (int x = 0; x < kW; ++x) {
            float a = (static_cast<float>(x) + 0.5f) * 0.035f + static_cast<float>(k - 1) * 0.55f;
            // The derivative of the sine below. It turns a vertical gap into the distance straight
            // across the line, which keeps the stroke evenly thick on slopes.
            float slope = 8 * 0.035f * std::cos(a);
            height[static_cast<size_t>(k) * kW + static_cast<size_t>(x)] =
                static_cast<float>(k - 1) * gap + 8 * std::sin(a);
            norm[static_cast<size_t>(k) * kW + static_cast<size_t>(x)] =
                1 / std::sqrt(1 + slope * slope);
        }
    }
    r.cover([&](Pt p) {
        // x indexes the tables directly, so p.x must lie in [0, kW).
        int x = static_cast<int>(p.x);
        // At p.y = 50 this is 3, the line at height 44. Checking one line either side is enough
        // because a line strays just 8 pixels from its level; the clamps keep k inside the tables.
        int k0 = static_cast<int>(p.y / gap) + 1;
        float best = 1e9f;
        int which = 0;
        for (int k = std::max(0, k0 - 1); k <= std::min(lines - 1, k0 + 1); ++k) {
            size_t i = static_cast<size_t>(k) * kW + static_cast<size_t>(x);
            float d = std::fabs(p.y - height[i]) * norm[i];
            if (d < best) {
                best = d;
                which = k - 1;
            }
        }
        Color ink = (which % 5 == 0) ? hex(0xFFC46B, 0.85f) : hex(0x7FD6C2, 0.45f);
        return withAlpha(ink, ink.a * cover(best - 1.6f));
    });
}

void starPattern(Raster& r, Rng&) {
    r.coverRows([](float y) { return mix(hex(0x1C2D72), hex(0x0F1747), y / kFH); });
    const float sx = 60;
    const float sy = 52;
    r.cover([=](Pt p) {
        float j = std::floor(p.y / sy);
        bool odd = static_cast<long>(j) % 2 != 0;
        float off = odd ? sx / 2 : 0;
        Pt c{(std::floor((p.x - off) / sx) + 0.5f) * sx + off, (j + 0.5f) * sy};
        // Big stars and small dots alternate from cell to cell. Subtracting 1 from the star's
        // distance grows it by a pixel and rounds its tips.
        bool big =
            (static_cast<long>(std::floor((p.x - off) / sx)) + static_cast<long>(j)) % 2 == 0;
        float d = big ? sdf::star(p, c, 14, 6, 5) - 1 : sdf::circle(p, c, 2.5f);
        Color gold = big ? hex(0xFFD36E) : hex(0xFFF2C8, 0.7f);
        return withAlpha(gold, gold.a * cover(d));
    });
    glow(r, {180, 320}, 300, hex(0x6A7CFF, 0.18f));
}

void plaid(Raster& r, Rng&) {
    // The result is three coverages packed into a Color, not a colour: r is the dark band, g the
    // gold line and b the thin dark line.
    auto weave = [](float t) {
        // Per 96-pixel repeat: a wide dark band, a thin gold line and a thin dark line.
        float m = t - 96 * std::floor(t / 96);
        float dark = cover(std::fabs(m - 24) - 16);
        float gold = cover(std::fabs(m - 62) - 1.5f);
        float thin = cover(std::fabs(m - 78) - 3);
        return Color{dark, gold, thin, 0};
    };
    r.cover([&](Pt p) {
        Color vx = weave(p.x);
        Color hy = weave(p.y);
        Color c = hex(0xB8323C);
        // The bands add up, so a crossing gets 0.9 against 0.45 for a single band, like two
        // threads overlapping. The thin lines use max and don't build up; gold goes on last and
        // lies on top.
        c = mix(c, hex(0x1E2450), 0.45f * (vx.r + hy.r));
        c = mix(c, hex(0x7A1E2A), 0.5f * std::max(vx.b, hy.b));
        c = mix(c, hex(0xF2C14E), 0.8f * std::max(vx.g, hy.g));
        // A fine twill so it reads as cloth.
        float twill = std::fmod(p.x + p.y, 6.0f) < 3 ? 0.05f : 0.0f;
        return darken(c, twill);
    });
}

void terrazzo(Raster& r, Rng& rng) {
    r.coverRows([](float y) { return mix(hex(0xF7EFE3), hex(0xEFE3D1), y / kFH); });
    const Color chips[] = {hex(0xD9794F), hex(0x8DAA91), hex(0xE2B04A), hex(0x3E3A45),
                           hex(0xF2A999)};
    for (int i = 0; i < 170; ++i) {
        Pt c{rng.range(-10, 370), rng.range(-10, 650)};
        float size = rng.range(3, 13);
        int sides = rng.below(5, 8);
        std::vector<Pt> v;
        for (int k = 0; k < sides; ++k) {
            // With seven sides the corners are 0.898 radians apart, more than the 0.6 that two
            // jitters can take away, so they stay in order round the centre. The varying radius
            // can still dent the outline, hence Polygon instead of Convex.
            float a =
                kTau * static_cast<float>(k) / static_cast<float>(sides) + rng.range(-0.3f, 0.3f);
            v.push_back(polar(c, size * rng.range(0.6f, 1.1f), a));
        }
        r.polygon(Polygon(std::move(v)), chips[rng.below(0, 5)], 1);
    }
}

void bubbles(Raster& r, Rng& rng) {
    r.coverRows([](float y) { return mix(hex(0xFF9AC1), hex(0x8E6BE8), y / kFH); });
    for (int i = 0; i < 46; ++i) {
        Pt c{rng.range(-10, 370), rng.range(-10, 650)};
        float rad = rng.range(6, 48);
        // Nearly clear in the middle and whiter towards the rim, so overlapping bubbles show
        // through each other.
        r.circle(c, rad, Radial{c, rad, hex(0xFFFFFF, 0.02f), hex(0xFFFFFF, 0.16f)});
        r.ring(c, rad, 1.2f + rad * 0.03f, hex(0xFFFFFF, 0.55f));
        r.arc(c, rad * 0.72f, kPi + 0.35f, 0.9f, rad * 0.1f + 1, hex(0xFFFFFF, 0.6f));
        r.circle(polar(c, rad * 0.5f, -0.6f), rad * 0.06f + 0.6f, hex(0xFFFFFF, 0.7f));
    }
}

void mosaic(Raster& r, Rng& rng) {
    r.coverRows([](float y) { return mix(hex(0x0E4246), hex(0x082A2E), y / kFH); });
    const Color tones[] = {hex(0x2EC4B6), hex(0x5FD3C4), hex(0x1E9E94),
                           hex(0x23B0A4), hex(0xFFF4E0), hex(0xFFB547)};
    const float cell = 45;
    for (int j = 0; j * cell < kFH; ++j) {
        for (int i = 0; i * cell < kFW; ++i) {
            float x = static_cast<float>(i) * cell + 2.5f;
            float y = static_cast<float>(j) * cell + 2.5f;
            int t = rng.below(0, 10);
            // Of ten equally likely values, 0 to 7 give each of the four teals twice, while 8
            // gives cream and 9 orange once each.
            Color col = tones[t < 4 ? t : (t < 8 ? t % 4 : t - 4)];
            // The same tile, darker and 2 pixels lower, goes first and shows as a lower edge.
            // Tiles are 40 pixels in a 45-pixel cell, which leaves 5 for the joint.
            r.roundedRect({x, y + 2, x + cell - 5, y + cell - 3}, 9, darken(col, 0.3f));
            r.roundedRect({x, y, x + cell - 5, y + cell - 5}, 9, col);
            if (rng.unit() < 0.3f) {
                // t of 8 or 9 means a pale tile, which needs dark ink for its digit.
                Color ink = t >= 8 ? hex(0x2A1E3F) : hex(0xFFFFFF, 0.85f);
                drawDigit(r, rng.below(0, 10), {x + (cell - 5) / 2, y + (cell - 5) / 2}, 22, 4.5f,
                          ink);
            }
        }
    }
}

void sunburst(Raster& r, Rng&) {
    const Pt c{180, 250};
    const int rays = 24;
    r.cover([=](Pt p) {
        Pt d = p - c;
        // The angle counted in rays. The number of rays must be even, or two of the same colour
        // would meet where the angle wraps round.
        float a = fastAtan2(d.y, d.x) / kTau * rays;
        float f = a - std::floor(a);
        // The angle to the nearest ray boundary times the radius gives pixels, so edges stay
        // equally sharp outwards. At 100 pixels from c a ray is about 26 wide.
        float edge = std::min(f, 1 - f) * kTau / rays * length(d);
        bool odd = static_cast<long>(std::floor(a)) % 2 != 0;
        Color x = hex(0xFFB547);
        Color y = hex(0xFF8E3C);
        Color col = odd ? x : y;
        return mix(mix(x, y, 0.5f), col, clamp01(edge + 0.5f));
    });
    glow(r, c, 150, hex(0xFFF1C9, 0.75f));
    vignette(r, hex(0xB3361E, 0.5f));
}

using Painter = void (*)(Raster&, Rng&);
// The position in this table is the wallpaper's number less one, so reordering it renumbers the
// pictures.
const Painter kPainters[kWallpapers16] = {
    polkaDots,  diagonalStripes, honeycomb,   lowPoly, zigzag,   ripples, confetti, argyle,
    fishScales, wavyLines,       starPattern, plaid,   terrazzo, bubbles, mosaic,   sunburst,
};

}  // namespace

// n counts from 1 to kWallpapers16 and is not checked here; other values would read outside the
// table. Seeding from n makes a wallpaper come out the same each time, whichever were made before
// it.
Picture wallpaper16(int n) {
    Raster r(kW, kH);
    Rng rng(0x5EED1600u + static_cast<uint64_t>(n));
    kPainters[n - 1](r, rng);
    return r.toPicture("wallpaper16_" + std::to_string(n));
}

}  // namespace cin::art::make
