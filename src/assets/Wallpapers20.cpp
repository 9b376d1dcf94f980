// The first wallpaper set: twenty skies and landscapes, from dawn seas to deep space.
#include <cmath>
#include <string>

#include "assets/Art.h"
#include "assets/Makers.h"
#include "assets/Scenery.h"

namespace cin::art::make {

namespace {

using namespace wallpaper_canvas;

// Paints one numbered scene as a picture. wallpaper20 creates the raster and a random source
// seeded from the number, then calls the painter at that place in kPainters. A painter works from
// back to front: a sky gradient, then lights, distant shapes and nearer ones, each hiding what it
// overlaps, so the order of the calls is the depth of the scene. Hills, ridges and tree lines are
// objects giving a height for an x; they serve both to fill the ground and to stand things on it.
// Random draws come from one stream, so an added draw alters the details painted after it.
void sunsetSea(Raster& r, Rng& rng) {
    const float horizon = 440;
    sky(r,
        Gradient{
            {0, hex(0x2D1B5A)}, {0.45f, hex(0x8C3B7A)}, {0.8f, hex(0xF0736A)}, {1, hex(0xFFB36B)}},
        horizon);
    glow(r, {180, 410}, 220, hex(0xFFC48A, 0.5f));
    // The sun, sliced by bands that thicken towards the horizon.
    r.draw(
        Box::around({180, 400}, 86, 86),
        [](Pt p) {
            float d = sdf::circle(p, {180, 400}, 86);
            if (p.y > 372) {
                float band = std::fmod(p.y - 372, 16.0f);
                float gap = 2 + (p.y - 372) * 0.12f;
                d = std::max(d, gap / 2 - std::fabs(band - 8));
            }
            return d;
        },
        Vertical{314, 440, hex(0xFFF0B0), hex(0xFF8A5C)});
    r.draw(
        {0, horizon, kFW, kFH}, [=](Pt p) { return horizon - p.y; },
        Vertical{horizon, kFH, hex(0x6A2F6E), hex(0x1B1038)});
    for (int i = 0; i < 26; ++i) {
        float y = horizon + 8 + static_cast<float>(i * i) * 0.28f;
        float half = 70 - static_cast<float>(i) * 1.6f + rng.range(-14, 14);
        float cx = 180 + rng.range(-20, 20);
        r.line({cx - half, y}, {cx + half, y}, 2.5f + static_cast<float>(i) * 0.12f,
               hex(0xFFB36B, 0.55f - static_cast<float>(i) * 0.018f));
    }
    stars(r, rng, 30, {0, 0, kFW, 180}, 1.6f, hex(0xFFF1E0, 0.8f));
}

void duskMountains(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0x141238)}, {0.55f, hex(0x4B2F73)}, {1, hex(0xE88484)}}, 420);
    stars(r, rng, 70, {0, 0, kFW, 300}, 1.8f, kWhite);
    // A crescent: a disc of radius 30 with a disc of 26, shifted right and up, cut out of it. That
    // leaves the lit part at the lower left.
    r.draw(
        Box::around({260, 120}, 34, 34),
        [](Pt p) {
            return sdf::subtract(sdf::circle(p, {260, 120}, 30), sdf::circle(p, {274, 110}, 26));
        },
        hex(0xFFF3D6));
    glow(r, {255, 122}, 90, hex(0xFFE2B8, 0.18f));
    const Color layers[][2] = {{hex(0xB0678C), hex(0x8B4E82)},
                               {hex(0x7C3F78), hex(0x5A2E68)},
                               {hex(0x4A2660), hex(0x321C50)},
                               {hex(0x24143F), hex(0x140C2A)}};
    // The four ranges go from far to near, each based 80 pixels lower and darker than the last, so
    // a nearer one covers the foot of the one behind.
    for (int i = 0; i < 4; ++i) {
        float base = 360 + static_cast<float>(i) * 80;
        Ridge ridge(rng, base, 90 + static_cast<float>(i) * 20, 70 - static_cast<float>(i) * 6,
                    kFW);
        r.fillBelow(ridge, Vertical{base - 120, kFH, layers[i][0], layers[i][1]});
        // Mist settling in the valleys behind the next range.
        r.draw(
            {0, base - 40, kFW, base + 60}, [](Pt) { return -1.0f; },
            Vertical{base - 40, base + 60, hex(0xE88484, 0), hex(0xE88484, 0.18f)});
    }
}

void greenHills(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0x5DB7EE)}, {1, hex(0xD6F0FB)}}, 420);
    glow(r, {280, 110}, 140, hex(0xFFF6C8, 0.55f));
    r.circle({280, 110}, 38, hex(0xFFF1A8));
    cloud(r, {90, 150}, 120, kWhite, hex(0xE4F1FA));
    cloud(r, {250, 240}, 90, kWhite, hex(0xE4F1FA));
    cloud(r, {60, 300}, 70, withAlpha(kWhite, 0.85f), hex(0xE4F1FA, 0.85f));
    const Color greens[][2] = {{hex(0xA8DC7A), hex(0x8CCB69)},
                               {hex(0x7CC65E), hex(0x5FAE4E)},
                               {hex(0x4E9E4F), hex(0x3C8444)},
                               {hex(0x2F7A45), hex(0x215E38)}};
    for (int i = 0; i < 4; ++i) {
        float base = 380 + static_cast<float>(i) * 70;
        Waves hill(rng, base, 40 + static_cast<float>(i) * 8, 420 - static_cast<float>(i) * 40);
        r.fillBelow(hill, Vertical{base - 60, kFH, greens[i][0], greens[i][1]});
        // Trees stand on the third hill before the fourth is painted, so the nearest hill can hide
        // their lower parts.
        if (i == 2) {
            for (int t = 0; t < 4; ++t) {
                float x = 40 + static_cast<float>(t) * 90 + rng.range(-20, 20);
                // Asking the hill for its own height at x keeps the tree on the slope, and 6
                // pixels more sink the trunk's foot below the crest.
                float y = hill(x) + 6;
                r.line({x, y}, {x, y - 26}, 6, hex(0x6B4A3A));
                r.circle({x, y - 38}, 18, hex(0x3F8F46));
                r.circle({x - 5, y - 43}, 9, hex(0x5DB35A, 0.8f));
            }
        }
    }
}

void aurora(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0x050B24)}, {0.6f, hex(0x0B2A48)}, {1, hex(0x145064)}}, 520);
    stars(r, rng, 90, {0, 0, kFW, 420}, 1.6f, kWhite);
    // One random phase moves both the hem and the ripples, so the folds of light stay tied to the
    // curtain's shape.
    const float phase = rng.range(0, kTau);
    // Curtains of light: bright at their lower hem, fading upwards, rippling sideways.
    r.draw(
        {0, 0, kFW, 440}, [](Pt) { return -1.0f; },
        [phase](Pt p) {
            // y grows downwards. The hem lies between 230 and 370, so above is positive over it
            // and negative under it.
            float hem = 300 + 50 * std::sin(p.x * 0.012f + phase) + 20 * std::sin(p.x * 0.031f);
            float above = hem - p.y;
            // Clear outside the curtain's reach, which skips the costlier sums below.
            if (above < -12 || above > 260) return Color{0, 0, 0, 0};
            // Under the hem the light fades out within 12 pixels; over it, it falls exponentially,
            // to 0.37 at 90 pixels. Both forms give 1 at the hem, so no seam shows. The smoothstep
            // brings the tail down to zero at 260, where the cut-off above would otherwise leave
            // an edge.
            float fall =
                above < 0 ? 1 + above / 12 : std::exp(-above / 90) * smoothstep(260, 170, above);
            // Brightness swings between 0.1 and 1 across the curtain. The inner sine shifts the
            // stripes sideways, so their spacing is uneven.
            float ripple =
                0.55f + 0.45f * std::sin(p.x * 0.09f + 3 * std::sin(p.x * 0.013f + phase));
            Color c = mix(hex(0x4DFFB0), hex(0xB07CFF), clamp01(above / 220));
            return withAlpha(c, 0.75f * fall * ripple);
        });
    Ridge far(rng, 500, 110, 60, kFW);
    r.fillBelow(far, Vertical{380, kFH, hex(0x1A3A55), hex(0x0F2236)});
    TreeLine trees(rng, 600, 60, 120, 26, kFW);
    r.fillBelow(trees, hex(0x06121F));
    // A solid block in the trees' colour from y = 596 down, so the bottom of the picture is dark
    // whatever height the tree line has there.
    r.draw(
        {0, 590, kFW, kFH}, [](Pt p) { return 596 - p.y; }, hex(0x06121F));
}

void desertDunes(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0xFF9E6B)}, {0.6f, hex(0xFFC98F)}, {1, hex(0xFFE2B0)}}, 360);
    glow(r, {120, 230}, 150, hex(0xFFF6DA, 0.6f));
    r.circle({120, 230}, 56, hex(0xFFF4D6));
    const Color sand[][2] = {{hex(0xF6B26B), hex(0xEB9A52)},
                             {hex(0xE58A45), hex(0xD37338)},
                             {hex(0xCB6632), hex(0xB0522A)},
                             {hex(0xA6472A), hex(0x8A3724)}};
    for (int i = 0; i < 4; ++i) {
        float base = 380 + static_cast<float>(i) * 66;
        Waves dune(rng, base, 34, 300 + static_cast<float>(i) * 30);
        r.fillBelow(dune, Vertical{base - 50, kFH, sand[i][0], sand[i][1]});
        // The sunlit crest of each dune.
        r.fillBelow([&](float x) { return dune(x) + 3; },
                    Vertical{base - 50, base + 60, lighten(sand[i][0], 0.0f), sand[i][0]});
    }
    const Color cactus = hex(0x5E2A1E);
    // The cactus is five thick strokes. The upright arms start 2 pixels below the middle line of
    // the side ones, so the elbows overlap without a notch.
    r.line({290, 600}, {290, 500}, 18, cactus);
    r.line({290, 560}, {262, 560}, 14, cactus);
    r.line({262, 562}, {262, 528}, 14, cactus);
    r.line({290, 548}, {316, 548}, 14, cactus);
    r.line({316, 550}, {316, 518}, 14, cactus);
    // Three birds, each made of two short arcs side by side as wings. i % 2 sets the middle one 14
    // pixels lower.
    for (int i = 0; i < 3; ++i) {
        float x = 60 + static_cast<float>(i) * 26;
        float y = 120 + static_cast<float>(i % 2) * 14;
        r.arc({x - 6, y}, 6, kPi + 0.4f, 1.2f, 2.2f, hex(0x7A3A2A, 0.7f));
        r.arc({x + 6, y}, 6, kPi * 1.5f + 0.4f, 1.2f, 2.2f, hex(0x7A3A2A, 0.7f));
    }
}

void nightCity(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0x140C30)}, {0.6f, hex(0x3B1D5C)}, {1, hex(0xB24D7C)}}, 470);
    stars(r, rng, 50, {0, 0, kFW, 280}, 1.5f, kWhite);
    r.circle({90, 120}, 34, hex(0xFFF0D0));
    glow(r, {90, 120}, 110, hex(0xFFD8E8, 0.2f));
    // Far towers, then near ones with lit windows.
    for (int layer = 0; layer < 2; ++layer) {
        Color body = layer == 0 ? hex(0x4A2566) : hex(0x1C1032);
        // Starting left of the canvas keeps the row of towers from beginning with a gap at the
        // edge.
        float x = -10;
        while (x < kFW) {
            // The loop moves on by w, at least 34 pixels, so it ends. The body is drawn 4
            // narrower, which leaves a slit between neighbours.
            float w = rng.range(34, 62);
            // Tops lie between 270 and 390 for the far layer and between 350 and 470 for the near
            // one, so far towers tend to show over the near ones.
            float top = (layer == 0 ? 330.0f : 410.0f) + rng.range(-60, 60);
            r.roundedRect({x, top, x + w - 4, kFH}, 3, body);
            if (layer == 1) {
                for (float wy = top + 12; wy < kFH - 10; wy += 18) {
                    // A window is 7 wide, so stopping at x + w - 14 keeps its right side at least
                    // 3 pixels inside the tower.
                    for (float wx = x + 7; wx < x + w - 14; wx += 13) {
                        // About 42 in 100 windows are lit, and about four in five of those are
                        // amber. The second draw happens just for lit ones, so changing this share
                        // also changes the towers that follow.
                        if (rng.unit() < 0.42f) {
                            r.roundedRect(
                                {wx, wy, wx + 7, wy + 9}, 1.5f,
                                rng.unit() < 0.8f ? hex(0xFFC76B, 0.9f) : hex(0x7FD8FF, 0.8f));
                        }
                    }
                }
            } else {
                // A mast on far towers. The extra 2 pixels to the left centre it on the body,
                // which is 4 narrower than w.
                r.line({x + w / 2 - 2, top}, {x + w / 2 - 2, top - rng.range(0, 24)}, 2, body);
            }
            x += w;
        }
    }
}

void oceanWaves(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0x8ED8EE)}, {1, hex(0xE9F8F6)}}, 230);
    cloud(r, {110, 110}, 110, kWhite, hex(0xEAF6FA));
    cloud(r, {270, 170}, 80, kWhite, hex(0xEAF6FA));
    for (int i = 0; i < 3; ++i) {
        float x = 200 + static_cast<float>(i) * 30;
        float y = 90 + static_cast<float>(i) * 12;
        r.arc({x - 7, y}, 7, kPi + 0.5f, 1.2f, 2.4f, hex(0x3B5F7A, 0.8f));
        r.arc({x + 7, y}, 7, kPi * 1.5f + 0.3f, 1.2f, 2.4f, hex(0x3B5F7A, 0.8f));
    }
    const int bands = 7;
    for (int i = 0; i < bands; ++i) {
        float t = static_cast<float>(i) / (bands - 1);
        // The power above 1 crowds the far waves together: the middle one has its base at about
        // 402 rather than 440, on the way from 240 to 640.
        float base = 240 + 400 * std::pow(t, 1.3f);
        Waves wave(rng, base, 8 + 22 * t, 120 + 160 * t);
        Color deep = mix(hex(0x6FCFE0), hex(0x0A4F82), t);
        // The foam is the same wave raised by 3 pixels at the back and 6 at the front. It goes
        // first, so the body painted next leaves just that strip showing.
        r.fillBelow([&](float x) { return wave(x) - 3 - 3 * t; }, hex(0xF2FFFD, 0.85f));
        r.fillBelow(wave, Vertical{base - 30, base + 120, lighten(deep, 0.15f), deep});
    }
}

void galaxy(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0x0A0624)}, {1, hex(0x1D0F47)}}, kFH);
    const Color nebula[] = {hex(0xC23AA8, 0.4f), hex(0x4A52D9, 0.4f), hex(0x2EC4B6, 0.25f)};
    for (int i = 0; i < 9; ++i) {
        float t = rng.unit();
        // t runs along the diagonal from lower left to upper right, and the jitter scatters the
        // clouds about it. The stars below follow nearly the same line, so band and glow lie
        // together.
        Pt c{-40 + t * 440 + rng.range(-40, 40), 560 - t * 480 + rng.range(-50, 50)};
        glow(r, c, rng.range(90, 170), nebula[i % 3]);
    }
    // The milky band: most stars lie near the diagonal.
    for (int i = 0; i < 260; ++i) {
        float t = rng.unit();
        // The sum of three even draws, less its mean of 1.5, clusters round zero like a bell
        // curve. Stars therefore crowd the band's middle and thin out up to 135 pixels away.
        float off = (rng.unit() + rng.unit() + rng.unit() - 1.5f) * 90;
        // (0.8, 0.6) has length 1 and is nearly at right angles to the band, so off is a distance
        // across it in pixels.
        Pt p{-20 + t * 400 + off * 0.8f, 580 - t * 520 + off * 0.6f};
        float rad = rng.range(0.4f, 1.4f);
        r.circle(p, rad, withAlpha(kWhite, rng.range(0.3f, 0.9f)));
    }
    stars(r, rng, 40, kAll, 2.4f, kWhite);
    // A shooting star: the stroke fades to nothing along its length, and the small disc drawn next
    // marks its bright end.
    r.line({250, 120}, {330, 80}, 2.5f,
           Linear{{250, 120}, {330, 80}, withAlpha(kWhite, 0.9f), withAlpha(kWhite, 0)});
    r.circle({250, 120}, 2.5f, kWhite);
}

void cherryBlossom(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0xFFD6E3)}, {1, hex(0xFFF1E8)}}, 480);
    glow(r, {250, 200}, 160, hex(0xFFFFFF, 0.5f));
    Waves far(rng, 470, 26, 380);
    r.fillBelow(far, Vertical{430, kFH, hex(0xE7B7D0), hex(0xD99DBE)});
    Waves near(rng, 560, 20, 460);
    r.fillBelow(near, Vertical{520, kFH, hex(0xB889B5), hex(0x9B6E9E)});
    const Color bark = hex(0x5B3A4E);
    r.line({110, 580}, {120, 420}, 20, bark);
    r.line({118, 450}, {60, 360}, 11, bark);
    r.line({120, 430}, {200, 340}, 12, bark);
    r.line({160, 385}, {230, 380}, 7, bark);
    r.line({120, 425}, {110, 320}, 9, bark);
    const Color blossoms[] = {hex(0xFF9EC0), hex(0xFFB8D2), hex(0xF47FA9), hex(0xFFD3E2)};
    for (int i = 0; i < 46; ++i) {
        float a = rng.range(0, kTau);
        // The square root spreads the points evenly over the area. With the plain draw as the
        // radius, blossoms would pile up in the middle of the crown.
        float d = std::sqrt(rng.unit());
        // The unit disc is stretched to 115 by 70 pixels round the branches, which are already
        // painted and so end up partly covered.
        Pt c{135 + std::cos(a) * d * 115, 345 + std::sin(a) * d * 70};
        r.circle(c, rng.range(16, 30), withAlpha(blossoms[rng.below(0, 4)], 0.85f));
    }
    for (int i = 0; i < 40; ++i) {
        Pt c{rng.range(0, kFW), rng.range(0, kFH)};
        float turn = rng.range(0, kPi);
        float s = rng.range(3, 6);
        // The pixel is turned back by turn so the ellipse can stay upright. Its longest reach is
        // 1.6 s, so bounds of 2 s hold the petal at any angle.
        r.draw(
            Box::around(c, s * 2, s * 2),
            [=](Pt p) { return sdf::ellipse(rotate(p, c, -turn), c, s * 1.6f, s); },
            hex(0xFF9EC0, 0.8f));
    }
}

void mistyForest(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0xDCEFE6)}, {1, hex(0xA9D3C5)}}, 420);
    glow(r, {200, 180}, 170, hex(0xFFFBEA, 0.6f));
    const Color rows[] = {hex(0x9CC7BA), hex(0x6FA899), hex(0x437E72), hex(0x1E4D46),
                          hex(0x0F2E2B)};
    for (int i = 0; i < 5; ++i) {
        float base = 360 + static_cast<float>(i) * 66;
        TreeLine trees(rng, base, 70 + static_cast<float>(i) * 20, 130 + static_cast<float>(i) * 26,
                       22 + static_cast<float>(i) * 5, kFW);
        r.fillBelow(trees, rows[i]);
        // The nearest row gets no mist over it and stays crisp.
        if (i == 4) break;
        // A shape that returns -1 everywhere counts as inside, so the box alone bounds the mist.
        // Its alpha rises from 0 at the top, which hides the upper edge.
        r.draw(
            {0, base - 80, kFW, base + 20}, [](Pt) { return -1.0f; },
            Vertical{base - 80, base + 20, hex(0xDCEFE6, 0), hex(0xDCEFE6, 0.35f)});
    }
}

void winter(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0x9CC4EC)}, {1, hex(0xEAF3FB)}}, 440);
    glow(r, {100, 160}, 130, hex(0xFFFFFF, 0.6f));
    const Color snow[][2] = {{hex(0xE0ECF8), hex(0xD0E0F2)},
                             {hex(0xF2F7FD), hex(0xDCE8F6)},
                             {hex(0xFFFFFF), hex(0xE6EFF9)}};
    for (int i = 0; i < 3; ++i) {
        float base = 400 + static_cast<float>(i) * 90;
        Waves hill(rng, base, 36, 380);
        // Trees stand behind the first two hills; the nearest hill stays bare. They go before the
        // snow of their own hill, which then covers their feet.
        if (i < 2) {
            TreeLine trees(rng, base + 30, 40 + static_cast<float>(i) * 20,
                           80 + static_cast<float>(i) * 30, 60, kFW);
            // A smaller y is higher, so the min keeps the top of this fill from dropping below
            // base + 60, even where the tree line dips.
            r.fillBelow([&](float x) { return std::min(trees(x), base + 60); },
                        i == 0 ? hex(0x5D8AA8) : hex(0x2F5F6E));
        }
        r.fillBelow(hill, Vertical{base - 40, kFH, snow[i][0], snow[i][1]});
    }
    for (int i = 0; i < 120; ++i) {
        Pt c{rng.range(0, kFW), rng.range(0, kFH)};
        r.circle(c, rng.range(1, 3.2f), withAlpha(kWhite, rng.range(0.5f, 0.95f)));
    }
}

void tropicalIsland(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0x3FB5EE)}, {1, hex(0xBFEFFF)}}, 380);
    glow(r, {70, 90}, 120, hex(0xFFF8D0, 0.7f));
    r.circle({70, 90}, 32, hex(0xFFF6C0));
    cloud(r, {260, 140}, 100, kWhite, hex(0xE8F6FC));
    r.draw(
        {0, 380, kFW, kFH}, [](Pt p) { return 380 - p.y; },
        Vertical{380, kFH, hex(0x2AC3D4), hex(0x0A6E9E)});
    for (int i = 0; i < 30; ++i) {
        float y = rng.range(390, 630);
        float x = rng.range(0, kFW);
        float half = rng.range(6, 18);
        r.line({x - half, y}, {x + half, y}, 2, hex(0xFFFFFF, 0.35f));
    }
    // Shallow water round the island: a larger, paler ellipse painted first, so a rim of it is
    // left round the sand.
    r.ellipse({190, 470}, 140, 34, hex(0x8FE3D8, 0.6f), 6);
    r.ellipse({190, 468}, 120, 26, Vertical{442, 494, hex(0xFFE3A3), hex(0xE9BE72)});
    // A palm leaning over the sand: a bending trunk of short strokes, then its fronds.
    Pt top{150, 300};
    for (int i = 0; i <= 20; ++i) {
        float t = static_cast<float>(i) / 20;
        // t = 0 gives the foot at (210, 468) and t = 1 gives (150, 300), which is top. The sine is
        // zero at both ends and bows the trunk 18 pixels to the left halfway up.
        Pt p{210 - 60 * t - 18 * std::sin(t * kPi), 468 - 168 * t};
        // Centres are at most about 10 pixels apart and the radius never falls below 6, so the
        // discs join into one trunk. Every third one is darker and reads as a ring of bark.
        r.circle(p, 9 - 3 * t, i % 3 == 0 ? hex(0x7A5236) : hex(0x8E6442));
    }
    const Color frond = hex(0x2E8B57);
    for (int k = 0; k < 7; ++k) {
        // Seven angles 30 degrees apart make a half circle over the trunk, since negative angles
        // point up here.
        float a = -kPi + static_cast<float>(k) * kPi / 6.0f + 0.1f;
        // The tip lies 0.25 radians further round than the middle, which bends the frond. It
        // reaches 80 pixels plus a half width of 7, just inside the 90-pixel bounds below.
        Pt tip = polar(top, 80, a + 0.25f);
        Pt mid = polar(top, 44, a);
        r.draw(
            Box::around(top, 90, 90),
            [=](Pt p) {
                // The min of two distances is the union of both strokes, a thick inner one and a
                // thinner outer one.
                return std::min(sdf::capsule(p, top, mid, 11), sdf::capsule(p, mid, tip, 7));
            },
            k % 2 == 0 ? frond : hex(0x3FA66B));
    }
    r.circle({150, 306}, 8, hex(0x6B4A2E));
    r.circle({162, 310}, 7, hex(0x6B4A2E));
}

// size is the radius of the disc, and the other measures scale with it. c is the disc's centre,
// not the middle of the whole balloon: the basket ends 1.81 sizes below it.
void balloon(Raster& r, Pt c, float size, Color a, Color b) {
    // An envelope (a disc tapering to a point) with vertical gores in two colours.
    const Polygon taper({{c.x - size * 0.86f, c.y + size * 0.5f},
                         {c.x + size * 0.86f, c.y + size * 0.5f},
                         {c.x + size * 0.24f, c.y + size * 1.35f},
                         {c.x - size * 0.24f, c.y + size * 1.35f}});
    r.draw(
        Box::around(c, size, size * 1.6f),
        [&](Pt p) { return std::min(sdf::circle(p, c, size), taper.distance(p) - size * 0.05f); },
        [=](Pt p) {
            float u = (p.x - c.x) / size;
            // asin turns the offset across the disc into an angle round a sphere, so gores look
            // narrower towards the sides. It yields -3 to 3, six gores across the front; adding 6
            // keeps fmod's input positive without changing which colour comes up. The clamp
            // matters because edge pixels can lie just past the disc, where asin has no value.
            float gore = std::fmod(std::asin(std::clamp(u, -1.0f, 1.0f)) / kPi * 6 + 6, 2.0f);
            Color base = gore < 1 ? a : b;
            // The shade grows from left to right, as if the light came from the left.
            float shade = clamp01((p.x - c.x) / size * 0.5f + 0.5f);
            return darken(base, shade * 0.22f);
        });
    // The basket's top edge. The ropes start at 1.33 sizes, just inside the envelope's lower end
    // at 1.35, and lean inwards to it.
    float by = c.y + size * 1.55f;
    r.line({c.x - size * 0.22f, c.y + size * 1.33f}, {c.x - size * 0.16f, by}, 1.5f, hex(0x6B4A3A));
    r.line({c.x + size * 0.22f, c.y + size * 1.33f}, {c.x + size * 0.16f, by}, 1.5f, hex(0x6B4A3A));
    r.roundedRect({c.x - size * 0.2f, by, c.x + size * 0.2f, by + size * 0.26f}, 2, hex(0x8A5A3C));
}

void hotAirBalloons(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0xFFB59A)}, {0.6f, hex(0xFFD7BE)}, {1, hex(0xFFEFDF)}}, kFH);
    cloud(r, {80, 520}, 140, hex(0xFFFFFF, 0.9f), hex(0xFFE6DA, 0.9f));
    cloud(r, {290, 590}, 160, hex(0xFFFFFF, 0.9f), hex(0xFFE6DA, 0.9f));
    cloud(r, {270, 120}, 70, hex(0xFFFFFF, 0.7f), hex(0xFFE6DA, 0.7f));
    // Balloons go from the smallest to the largest, so the big one would cover the others wherever
    // they met.
    balloon(r, {280, 260}, 22, hex(0x7FB8E8), hex(0xFFFFFF));
    balloon(r, {70, 170}, 30, hex(0x2EC4B6), hex(0xFFE08A));
    balloon(r, {180, 360}, 58, hex(0xFF6F61), hex(0xFFB547));
    for (int i = 0; i < 6; ++i) {
        float x = rng.range(20, 340);
        float y = rng.range(60, 440);
        r.arc({x - 5, y}, 5, kPi + 0.5f, 1.2f, 1.8f, hex(0x8A5A6A, 0.6f));
        r.arc({x + 5, y}, 5, kPi * 1.5f + 0.3f, 1.2f, 1.8f, hex(0x8A5A6A, 0.6f));
    }
}

void underwater(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0x27B6CF)}, {0.5f, hex(0x0E4F86)}, {1, hex(0x081C45)}}, kFH);
    for (int i = 0; i < 6; ++i) {
        float x = rng.range(0, kFW);
        float spread = rng.range(30, 70);
        // A shaft of light 16 pixels wide at the top and 60 to 140 wide at y = 520, leaning 60 to
        // the right. Its colour fades to nothing at that same depth, so the lower edge does not
        // show.
        r.polygon(
            Convex({{x - 8, -10}, {x + 8, -10}, {x + spread + 60, 520}, {x - spread + 60, 520}}),
            Vertical{0, 520, hex(0xFFFFFF, 0.16f), hex(0xFFFFFF, 0)});
    }
    // This object hides the library's floor function within the painter: floor(x) below is the
    // height of the sea bed at x.
    Waves floor(rng, 590, 16, 300);
    r.fillBelow(floor, Vertical{560, kFH, hex(0xD9B77A), hex(0x9C7A4C)});
    for (int k = 0; k < 7; ++k) {
        float x = 20 + static_cast<float>(k) * 52 + rng.range(-10, 10);
        float h = rng.range(90, 190);
        float ph = rng.range(0, kTau);
        Color green = k % 2 == 0 ? hex(0x2F9E6A) : hex(0x1F7A57);
        // The stalk is 16 short strokes, each starting where the last one ended. The sine sways it
        // 10 pixels either way, and the strokes thin from 9 to about 4.3.
        for (int i = 0; i < 16; ++i) {
            float t0 = static_cast<float>(i) / 16;
            float t1 = static_cast<float>(i + 1) / 16;
            // The root sits 4 pixels under the sand line so that it does not appear to float.
            Pt a{x + 10 * std::sin(t0 * 6 + ph), floor(x) + 4 - h * t0};
            Pt b{x + 10 * std::sin(t1 * 6 + ph), floor(x) + 4 - h * t1};
            r.line(a, b, 9 - 5 * t0, green);
        }
    }
    for (int i = 0; i < 3; ++i) {
        Pt c{rng.range(60, 300), rng.range(200, 420)};
        float s = rng.range(12, 20);
        Color fish = i == 0 ? hex(0xFFB547) : hex(0xFF8A7A);
        r.ellipse(c, s * 1.5f, s * 0.8f, fish);
        // The tail starts 1.2 s right of the centre while the body reaches 1.5 s, so the two
        // overlap. With the eye on the other side, the fish faces left.
        r.polygon(Polygon({{c.x + s * 1.2f, c.y},
                           {c.x + s * 2.3f, c.y - s * 0.8f},
                           {c.x + s * 2.3f, c.y + s * 0.8f}}),
                  fish, 2);
        r.circle({c.x - s * 0.8f, c.y - s * 0.15f}, s * 0.14f, hex(0x1A2340));
    }
    for (int i = 0; i < 26; ++i) {
        Pt c{rng.range(10, 350), rng.range(20, 560)};
        float rad = rng.range(3, 13);
        r.ring(c, rad, 1.6f, hex(0xFFFFFF, 0.55f));
        r.circle({c.x - rad * 0.35f, c.y - rad * 0.35f}, rad * 0.25f, hex(0xFFFFFF, 0.6f));
    }
}

void lavenderFields(Raster& r, Rng& rng) {
    const float horizon = 380;
    sky(r, Gradient{{0, hex(0x8E6BD6)}, {0.6f, hex(0xE9A3C9)}, {1, hex(0xFFD6A5)}}, horizon);
    glow(r, {180, horizon}, 160, hex(0xFFE8B0, 0.7f));
    r.circle({180, horizon - 6}, 40, hex(0xFFF1C9));
    // The far trees stand 4 pixels below the horizon and are painted over the sun, which seems to
    // set behind them.
    TreeLine far(rng, horizon + 4, 10, 26, 30, kFW);
    r.fillBelow(far, hex(0x6D4C8C));
    // Rows running to the vanishing point on the horizon; where they crowd together near it
    // they blend into one soft colour instead of shimmering.
    const float rows = 7;
    r.draw(
        {0, horizon, kFW, kFH}, [=](Pt p) { return horizon + 2 - p.y; },
        [=](Pt p) {
            // The floor of 0.5 keeps width above zero, which the division below needs.
            float depth = std::max(p.y - horizon, 0.5f);
            // Width grows in step with the distance below the horizon, from 10 pixels at 70 below
            // to 20 at 140. Measuring x from 180 in these widths makes the rows meet at one point.
            float width = depth / rows;  // pixels across one row here
            float f = fract((p.x - 180) / width);
            float fromMiddle = std::fabs(f - 0.5f) * width;
            // The bloom reaches 0.3 of the width either side of a row's middle, so it takes up 0.6
            // of the row. The blend for far rows uses that same 0.6, so the overall colour does
            // not jump.
            float t = clamp01(width * 0.3f - fromMiddle + 0.5f);
            // Rows up to 3 pixels wide show the blend alone and those from 9 pixels up show full
            // detail, that is at 21 and 63 pixels below the horizon.
            float near = clamp01((width - 3) / 6);
            Color bloom = mix(hex(0xB07FE0), hex(0x7A3FB8), clamp01(depth / 260));
            Color leaf = mix(hex(0x6E8F63), hex(0x3A5A3E), clamp01(depth / 260));
            return mix(mix(leaf, bloom, 0.6f), mix(leaf, bloom, t), near);
        });
}

void moonLake(Raster& r, Rng& rng) {
    const float shore = 420;
    sky(r, Gradient{{0, hex(0x0B1638)}, {1, hex(0x2F4A7C)}}, shore);
    stars(r, rng, 60, {0, 0, kFW, 330}, 1.6f, kWhite);
    glow(r, {200, 200}, 170, hex(0xDCE6FF, 0.25f));
    // The gradient's centre lies up and left of the disc's, so the moon is brightest there and its
    // far side looks rounder.
    r.circle({200, 200}, 62, Radial{{186, 186}, 80, hex(0xFFFBEA), hex(0xE6DEC2)});
    for (int i = 0; i < 6; ++i) {
        Pt c = polar({200, 200}, rng.range(10, 44), rng.range(0, kTau));
        r.circle(c, rng.range(5, 11), hex(0xD4CBAE, 0.6f));
    }
    Ridge hills(rng, shore, 70, 80, kFW);
    r.fillBelow(hills, hex(0x16244A));
    // The lake goes over the hills and cuts them off in a level shoreline at y = 420.
    r.draw(
        {0, shore, kFW, kFH}, [=](Pt p) { return shore - p.y; },
        Vertical{shore, kFH, hex(0x1E3566), hex(0x0A142F)});
    // The moon's broken reflection.
    for (int i = 0; i < 22; ++i) {
        // Dashes 9.5 pixels apart run down from the shore. They shorten from about 46 to 21 either
        // side and fade from 0.6 to 0.14, while the random shifts break up the column.
        float y = shore + 12 + static_cast<float>(i) * 9.5f;
        float half = 46 - static_cast<float>(i) * 1.2f + rng.range(-12, 12);
        float cx = 200 + rng.range(-10, 10);
        r.line({cx - half, y}, {cx + half, y}, 3,
               hex(0xFFF6D8, 0.6f - static_cast<float>(i) * 0.022f));
    }
    for (int i = 0; i < 9; ++i) {
        // Reeds in the lower left corner. Their strokes begin 4 pixels below the canvas, which
        // hides the cut ends.
        float x = 14 + static_cast<float>(i) * 9 + rng.range(-3, 3);
        r.line({x, kFH + 4}, {x + rng.range(-8, 8), 560 - rng.range(0, 60)}, 3, hex(0x070E22));
    }
}

void abstractBlobs(Raster& r, Rng& rng) {
    r.coverRows([](float y) { return mix(hex(0x2A1B5C), hex(0x150F3A), y / kFH); });
    // Big soft lights placed along a gentle S, so neighbouring colours blend warmly.
    const struct {
        Pt c;
        float radius;
        Color tone;
    } lights[] = {
        {{40, 40}, 260, hex(0xFF6F61, 0.85f)},  {{330, 170}, 230, hex(0xF78FB3, 0.7f)},
        {{90, 330}, 250, hex(0xFFB547, 0.75f)}, {{320, 470}, 240, hex(0x9B6BFF, 0.8f)},
        {{60, 620}, 240, hex(0x2EC4B6, 0.75f)}, {{260, 660}, 200, hex(0x5AA9F0, 0.6f)},
    };
    // The lights are translucent and painted in list order, so where two overlap the later one
    // tints the earlier.
    for (const auto& l : lights) glow(r, l.c, l.radius, l.tone);
    for (int i = 0; i < 5; ++i) {
        Pt c{rng.range(20, 340), rng.range(40, 600)};
        r.ring(c, rng.range(30, 90), 2, hex(0xFFFFFF, 0.3f));
    }
    for (int i = 0; i < 30; ++i) {
        r.circle({rng.range(0, kFW), rng.range(0, kFH)}, rng.range(2, 5),
                 hex(0xFFFFFF, rng.range(0.2f, 0.5f)));
    }
}

void autumnHills(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0x8FCBE8)}, {0.6f, hex(0xD9E8E0)}, {1, hex(0xFFE1B3)}}, 420);
    glow(r, {240, 220}, 130, hex(0xFFF4D0, 0.7f));
    r.circle({240, 220}, 40, hex(0xFFF0C4));
    const Color hills[][2] = {{hex(0xE9A94A), hex(0xDC9440)},
                              {hex(0xD9742B), hex(0xC66226)},
                              {hex(0xB04A2B), hex(0x973C26)},
                              {hex(0x7E2F2B), hex(0x5E2224)}};
    const Color leaves[] = {hex(0xF2C14E), hex(0xE4572E), hex(0xF17C2C), hex(0xA8322D)};
    for (int i = 0; i < 4; ++i) {
        float base = 390 + static_cast<float>(i) * 68;
        Waves hill(rng, base, 34, 360);
        // The farthest hill has no trees. On the others they grow from s = 20 to 28 as the hills
        // come nearer.
        if (i >= 1) {
            for (int t = 0; t < 3; ++t) {
                float x = rng.range(20, 340);
                float y = hill(x) + 8;
                float s = 16 + static_cast<float>(i) * 4;
                // The trunk rises 1.4 s while the crown's lower edge is at 1 s, so the crown hides
                // the trunk's end. The hill is filled afterwards and covers the 8 pixels sunk into
                // it.
                r.line({x, y}, {x, y - s * 1.4f}, s * 0.28f, hex(0x4A2A22));
                r.circle({x, y - s * 2}, s, leaves[rng.below(0, 4)]);
            }
        }
        r.fillBelow(hill, Vertical{base - 50, kFH, hills[i][0], hills[i][1]});
    }
    for (int i = 0; i < 24; ++i) {
        Pt c{rng.range(0, kFW), rng.range(0, 500)};
        float turn = rng.range(0, kPi);
        r.draw(
            Box::around(c, 8, 8), [=](Pt p) { return sdf::ellipse(rotate(p, c, -turn), c, 6, 3); },
            leaves[rng.below(0, 4)]);
    }
}

void ringedPlanet(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0x120A2E)}, {1, hex(0x2C1052)}}, kFH);
    stars(r, rng, 110, kAll, 1.8f, kWhite);
    const Pt c{140, 430};
    const float rad = 120;
    const float tilt = -0.35f;
    // The absolute value turns the ellipse into its outline, and taking 12 off thickens that to a
    // band about 24 pixels wide.
    auto ring = [=](Pt p) {
        Pt q = rotate(p, c, -tilt);
        return std::fabs(sdf::ellipse(q, c, 215, 46)) - 12;
    };
    // Measured in the ring's own tilted frame, so the ring is split along its long axis. The upper
    // half is the one that passes behind the planet.
    auto behind = [=](Pt p) { return rotate(p, c, -tilt).y < c.y; };
    Color ringColour = hex(0xFFD59A, 0.8f);
    // The ring takes two passes with the planet between them: the back half now, the front half
    // after the disc. 99 is a distance far outside the shape, so the other half leaves no mark.
    r.draw(
        Box::around(c, 240, 140), [&](Pt p) { return behind(p) ? ring(p) : 99.0f; }, ringColour);
    r.circle(c, rad, [=](Pt p) {
        // The stripes use the ring's tilted frame too, so they run parallel to it. One full cycle
        // of the two colours takes about 70 pixels.
        Pt q = rotate(p, c, -tilt);
        float band = std::sin((q.y - c.y) * 0.09f) * 0.5f + 0.5f;
        Color base = mix(hex(0x3FC1B0), hex(0xFFB56B), band);
        // The light comes from the upper left: shade is zero at a point 50 pixels left of and
        // above the centre and grows with the distance from it.
        float shade = clamp01(length(p - Pt{c.x - 50, c.y - 50}) / (rad * 1.9f));
        return darken(base, shade * 0.7f);
    });
    r.draw(
        Box::around(c, 240, 140), [&](Pt p) { return behind(p) ? 99.0f : ring(p); }, ringColour);
    r.circle({290, 140}, 22, Radial{{282, 132}, 30, hex(0xE8E0FF), hex(0x8A7FB8)});
}

void rainbow(Raster& r, Rng& rng) {
    sky(r, Gradient{{0, hex(0x8FD0F0)}, {1, hex(0xE9F6FF)}}, kFH);
    const Color bands[] = {hex(0xFF6F61), hex(0xFFA24D), hex(0xFFD55A), hex(0x7BD389),
                           hex(0x4FB3E8), hex(0x8C7CF0), hex(0xC58BEA)};
    const Pt c{180, 470};
    for (int i = 0; i < 7; ++i) {
        // The radii step down by 17 from 230 to 128 while the arcs are 17.5 wide, so neighbours
        // overlap by half a pixel and no sky shows between them.
        float rad = 230 - static_cast<float>(i) * 17;
        r.arc(c, rad, kPi, kPi, 17.5f, withAlpha(bands[i], 0.85f));
    }
    // These two clouds lie at the height of the arc's centre, where its ends come down, and cover
    // them.
    cloud(r, {60, 470}, 150, kWhite, hex(0xE3F0FA));
    cloud(r, {300, 470}, 150, kWhite, hex(0xE3F0FA));
    cloud(r, {180, 610}, 260, kWhite, hex(0xE3F0FA));
    cloud(r, {90, 130}, 80, withAlpha(kWhite, 0.8f), hex(0xE3F0FA, 0.8f));
    for (int i = 0; i < 10; ++i) {
        Pt p{rng.range(20, 340), rng.range(40, 260)};
        r.polygon(starShape(p, rng.range(5, 9), 2, 4), hex(0xFFFFFF, 0.9f));
    }
}

using Painter = void (*)(Raster&, Rng&);
// The order decides which scene a number stands for. balloon is not listed because it is a helper
// of hotAirBalloons with other parameters.
const Painter kPainters[kWallpapers20] = {
    sunsetSea, duskMountains,  greenHills,     aurora,        desertDunes,
    nightCity, oceanWaves,     galaxy,         cherryBlossom, mistyForest,
    winter,    tropicalIsland, hotAirBalloons, underwater,    lavenderFields,
    moonLake,  abstractBlobs,  autumnHills,    ringedPlanet,  rainbow,
};

}  // namespace

// n starts at 1 and must not exceed kWallpapers20, as it goes into the table unchecked. The seed
// depends on n alone, so a scene is the same on every call.
Picture wallpaper20(int n) {
    Raster r(kW, kH);
    Rng rng(0x5EED2000u + static_cast<uint64_t>(n));
    kPainters[n - 1](r, rng);
    return r.toPicture("wallpaper20_" + std::to_string(n));
}

}  // namespace cin::art::make
