// The white icons of the controls, each a distinct silhouette on a 128-pixel square.
#include <cmath>

#include "assets/Makers.h"
#include "assets/Raster.h"

namespace cin::art::make {

namespace {

constexpr int kSize = 128;
constexpr Color kWhite{1, 1, 1, 1};
// The region for shapes given as a distance function: the whole canvas, so no part of them is cut
// off.
const Box kAll{0, 0, kSize, kSize};

Raster blank() {
    return Raster(kSize, kSize);
}

void arrow(Raster& r, float dir) {
    // dir = -1 points left, +1 right; the tip sits 34 px from the centre.
    const float tip = 64 + dir * 36;
    // With dir = 1 the shaft runs from x = 28 to 100 and the two barbs end at (68, 32) and (68,
    // 96); dir = -1 mirrors this about x = 64.
    r.line({64 - dir * 36, 64}, {tip, 64}, 16, kWhite);
    r.line({tip, 64}, {tip - dir * 32, 32}, 16, kWhite);
    r.line({tip, 64}, {tip - dir * 32, 96}, 16, kWhite);
}

// Shared by both sound icons. It ends at x = 62, leaving the right half for the waves or the
// cross.
Polygon speaker() {
    return Polygon({{18, 48}, {38, 48}, {62, 26}, {62, 102}, {38, 80}, {18, 80}});
}

}  // namespace

Picture lockIcon() {
    Raster r = blank();
    // The upper half circle ends at x = 64 - 24 = 40 and 88, where the legs take over; they run on
    // below y = 58 so the body covers their ends.
    r.arc({64, 50}, 24, kPi, kPi, 13, kWhite);
    r.line({40, 50}, {40, 66}, 13, kWhite);
    r.line({88, 50}, {88, 66}, 13, kWhite);
    r.roundedRect({24, 58, 104, 116}, 14, kWhite);
    // The keyhole is cut after the body is filled, or the body would paint over it.
    r.circle({64, 81}, 9, kWhite, 1, Blend::Erase);
    r.line({64, 82}, {64, 99}, 8, kWhite, 1, Blend::Erase);
    return r.toPicture("icon_lock");
}

Picture checkMark() {
    Raster r = blank();
    r.draw(
        kAll,
        [](Pt p) {
            // Distance to the nearer of two segments, less 10, gives a 20-pixel pen with round
            // ends and a round corner at (54, 92).
            return sdf::unite(sdf::segment(p, {28, 66}, {54, 92}),
                              sdf::segment(p, {54, 92}, {102, 38})) -
                   10;
        },
        kWhite);
    return r.toPicture("icon_check");
}

Picture checkMarkEmpty() {
    Raster r = blank();
    r.ring({64, 64}, 54, 10, kWhite);
    return r.toPicture("icon_check_empty");
}

Picture playIcon() {
    Raster r = blank();
    r.polygon(Polygon({{46, 34}, {46, 94}, {98, 64}}), kWhite, 9);
    return r.toPicture("icon_play");
}

Picture starIcon() {
    Raster r = blank();
    // The centre lies below the middle because a five-pointed star reaches 54 up but only about 44
    // down.
    r.polygon(starShape({64, 68}, 54, 24, 5), kWhite, 5);
    return r.toPicture("icon_star");
}

Picture shareIcon() {
    Raster r = blank();
    r.line({40, 64}, {88, 34}, 9, kWhite);
    r.line({40, 64}, {88, 94}, 9, kWhite);
    for (Pt c : {Pt{88, 32}, Pt{38, 64}, Pt{88, 96}}) r.circle(c, 17, kWhite);
    return r.toPicture("icon_share");
}

Picture homeIcon() {
    Raster r = blank();
    r.roundedRect({84, 24, 98, 56}, 3, kWhite);
    r.polygon(Polygon({{64, 20}, {112, 62}, {16, 62}}), kWhite, 5);
    r.roundedRect({30, 56, 98, 112}, 8, kWhite);
    // The door reaches y = 113, one past the wall's bottom edge, so no white sliver is left under
    // it.
    r.roundedRect({54, 80, 74, 113}, 6, kWhite, 1, Blend::Erase);
    return r.toPicture("icon_home");
}

Picture backIcon() {
    Raster r = blank();
    arrow(r, -1);
    return r.toPicture("icon_back");
}

Picture nextIcon() {
    Raster r = blank();
    arrow(r, 1);
    return r.toPicture("icon_next");
}

Picture shopIcon() {
    Raster r = blank();
    // The handle's ends fall at x = 64 - 22 = 42 and 86, the same columns as the eyelets.
    r.arc({64, 46}, 22, kPi, kPi, 10, kWhite);
    r.polygon(Polygon({{28, 48}, {100, 48}, {106, 110}, {22, 110}}), kWhite, 6);
    // Two eyelets where the handle meets the bag.
    r.circle({42, 60}, 5, kWhite, 1, Blend::Erase);
    r.circle({86, 60}, 5, kWhite, 1, Blend::Erase);
    return r.toPicture("icon_shop");
}

Picture hintIcon() {
    Raster r = blank();
    r.circle({64, 48}, 34, kWhite);
    r.polygon(Polygon({{44, 66}, {84, 66}, {77, 90}, {51, 90}}), kWhite, 3);
    r.roundedRect({48, 94, 80, 103}, 4, kWhite);
    r.roundedRect({53, 107, 75, 116}, 4, kWhite);
    // A glint on the glass.
    r.arc({64, 48}, 22, kPi + 0.35f, 1.0f, 7, kWhite, 1, Blend::Erase);
    return r.toPicture("icon_hint");
}

Picture soundOnIcon() {
    Raster r = blank();
    r.polygon(speaker(), kWhite, 5);
    // Both waves share a centre and run from -0.85 to 0.85 radians, evenly about the direction to
    // the right.
    r.arc({62, 64}, 22, -0.85f, 1.7f, 9, kWhite);
    r.arc({62, 64}, 42, -0.85f, 1.7f, 9, kWhite);
    return r.toPicture("icon_sound_on");
}

Picture soundOffIcon() {
    Raster r = blank();
    r.polygon(speaker(), kWhite, 5);
    r.line({82, 48}, {110, 80}, 10, kWhite);
    r.line({110, 48}, {82, 80}, 10, kWhite);
    return r.toPicture("icon_sound_off");
}

Picture settingsIcon() {
    Raster r = blank();
    const Pt c{64, 64};
    r.draw(
        kAll,
        [c](Pt p) {
            float d = sdf::circle(p, c, 38);
            for (int k = 0; k < 8; ++k) {
                // Turning the sample point back by k eighths of a turn lets one upright tooth
                // serve for all eight. The tooth spans y = 8 to 32 and the disc starts at y = 26,
                // so they overlap without a seam.
                Pt q = rotate(p, c, -kTau * static_cast<float>(k) / 8);
                d = sdf::unite(d, sdf::roundedBox(q, {64, 20}, {11, 12}, 4));
            }
            return sdf::subtract(d, sdf::circle(p, c, 17));
        },
        kWhite);
    return r.toPicture("icon_settings");
}

Picture questionIcon() {
    Raster r = blank();
    // Start and sweep add up to 2.5 kPi, straight down, so the hook ends at (64, 44 + 25 = 69),
    // where the stem begins.
    r.arc({64, 44}, 25, kPi + 0.15f, kPi * 1.5f - 0.15f, 15, kWhite);
    r.line({64, 69}, {64, 82}, 15, kWhite);
    r.circle({64, 105}, 10, kWhite);
    return r.toPicture("icon_question");
}

Picture clearIcon() {
    Raster r = blank();
    const Pt c{66, 58};
    const float turn = -0.7f;
    r.draw(
        kAll,
        [=](Pt p) {
            // Rotating the point by -turn rotates the shape by turn, here about 40 degrees
            // anticlockwise on screen.
            return sdf::roundedBox(rotate(p, c, -turn), c, {42, 22}, 10);
        },
        kWhite);
    // The gap between the rubber's tip and its sleeve.
    r.draw(
        kAll,
        [=](Pt p) {
            // This band is 7 pixels wide but has no ends. It would also cut the line at y = 110,
            // so that line is drawn after it.
            Pt q = rotate(p, c, -turn);
            return std::fabs(q.x - (c.x - 8)) - 3.5f;
        },
        kWhite, 1, Blend::Erase);
    r.line({22, 110}, {106, 110}, 8, kWhite);
    return r.toPicture("icon_clear");
}

Picture closeIcon() {
    Raster r = blank();
    r.line({34, 34}, {94, 94}, 18, kWhite);
    r.line({94, 34}, {34, 94}, 18, kWhite);
    return r.toPicture("icon_close");
}

Picture socialIcon() {
    Raster r = blank();
    auto shoulders = [](Pt p, Pt c, float rad, float cut) {
        // Keeps only the part of the disc above y = cut: centre y 100, radius 30 and cut 94 leave
        // a cap from y = 70 to 94.
        return sdf::intersect(sdf::circle(p, c, rad), p.y - cut);
    };
    // The friend behind.
    r.circle({86, 42}, 16, kWhite);
    r.draw(
        kAll,
        [&](Pt p) {
            return shoulders(p, {86, 100}, 30, 94);
        },
        kWhite);
    // A gap keeps the two figures apart, then the one in front.
    r.circle({50, 48}, 25, kWhite, 1, Blend::Erase);
    r.draw(
        kAll,
        [&](Pt p) {
            // Subtracting 6 grows the erased shape outwards, to radius 48 against the 36 drawn
            // next. The clearing must come before the front figure, or it would remove that too.
            return shoulders(p, {50, 116}, 42, 112) - 6;
        },
        kWhite, 1, Blend::Erase);
    r.circle({50, 48}, 19, kWhite);
    r.draw(
        kAll,
        [&](Pt p) {
            return shoulders(p, {50, 116}, 36, 112);
        },
        kWhite);
    return r.toPicture("icon_social");
}

Picture trophyIcon() {
    Raster r = blank();
    // The handles mirror each other: the left runs from bottom to top through the left, the right
    // from top to bottom through the right.
    r.arc({32, 42}, 14, kPi / 2, kPi, 8, kWhite);
    r.arc({96, 42}, 14, -kPi / 2, kPi, 8, kWhite);
    r.draw(
        kAll,
        [](Pt p) {
            // The half plane cuts the ellipse flat at y = 20. The cup then reaches down to 22 + 56
            // = 78, overlapping the stem that starts at 70.
            return sdf::intersect(sdf::ellipse(p, {64, 22}, 34, 56), 20 - p.y);
        },
        kWhite);
    r.roundedRect({57, 70, 71, 96}, 2, kWhite);
    r.roundedRect({42, 92, 86, 102}, 4, kWhite);
    r.roundedRect({34, 104, 94, 116}, 5, kWhite);
    r.polygon(starShape({64, 44}, 14, 6, 5), kWhite, 1, 1, Blend::Erase);
    return r.toPicture("icon_trophy");
}

Picture adIcon() {
    Raster r = blank();
    r.line({52, 30}, {38, 12}, 7, kWhite);
    r.line({76, 30}, {90, 12}, 7, kWhite);
    r.roundedRect({14, 28, 114, 104}, 16, kWhite);
    // The triangle's centroid is (64, 66), the middle of the screen, so the sign looks centred
    // although its box is not.
    r.polygon(Polygon({{54, 48}, {54, 84}, {84, 66}}), kWhite, 3, 1, Blend::Erase);
    r.roundedRect({34, 108, 94, 116}, 4, kWhite);
    return r.toPicture("icon_ad");
}

}  // namespace cin::art::make
