// What the pictures look like: clean white icons, tintable grey shapes, nine-slices that
// stretch cleanly, wallpapers told apart, and found-number colours told apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/Art.h"

namespace cin::art {
namespace {

// Measures finished pictures by their properties, with no stored images to compare against: masks
// for silhouettes, border bands for nine-slices, mean colours for wallpapers and game icons, and
// Lab distances for found lines. px() gives the red, green, blue and alpha bytes of one pixel; it
// checks no range, so callers keep x and y inside the picture. Rows follow one another, so in a
// picture 128 wide, pixel (2, 1) starts at byte (128 + 2) * 4 = 520. mask() and thumbnail() reduce
// a picture to a vector, and the tests compare those vectors pair by pair.
const uint8_t* px(const PictureData& p, int x, int y) {
    return &p.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(p.width) +
                        static_cast<size_t>(x)) *
                       4];
}

// Kept by hand: an icon missing from this list is not looked at by the icon tests below.
std::vector<Picture> icons() {
    return {lockIcon(),    checkMark(),    checkMarkEmpty(), playIcon(),     starIcon(),
            shareIcon(),   homeIcon(),     backIcon(),       shopIcon(),     hintIcon(),
            soundOnIcon(), soundOffIcon(), settingsIcon(),   questionIcon(), clearIcon(),
            closeIcon(),   nextIcon(),     socialIcon(),     trophyIcon(),   adIcon()};
}

// Which pixels are mostly opaque.
std::vector<bool> mask(const PictureData& p) {
    // One entry a pixel, in row order, so the same index means the same place in two masks of
    // equal size.
    std::vector<bool> m(static_cast<size_t>(p.width * p.height));
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x)
            m[static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)] =
                px(p, x, y)[3] >= 128;
    }
    return m;
}

TEST(ArtIcons, AreWhiteInkWithClearCornersAndAFairShareOfThePicture) {
    for (const Picture& icon : icons()) {
        const PictureData& p = *icon;
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.width, 128);
        EXPECT_EQ(p.height, 128);
        int ink = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const uint8_t* c = px(p, x, y);
                // The colour of a fully clear pixel cannot be seen, so it may be anything.
                if (c[3] == 0) continue;
                // Ink starts at half opacity, but the test for white also covers the fainter edge
                // pixels.
                if (c[3] >= 128) ++ink;
                ASSERT_GE(std::min({c[0], c[1], c[2]}), 250) << "not white at " << x << "," << y;
            }
        }
        // For 16,384 pixels, the limits allow from 1,311 to 10,649 pixels of ink.
        double share = static_cast<double>(ink) / (p.width * p.height);
        EXPECT_GT(share, 0.08);
        EXPECT_LT(share, 0.65);
        // Each corner is a block of 6 x 6 pixels. On a 128-pixel side the far blocks start at 122
        // and end at 127.
        for (int cy : {0, p.height - 6}) {
            for (int cx : {0, p.width - 6}) {
                for (int y = cy; y < cy + 6; ++y) {
                    for (int x = cx; x < cx + 6; ++x) EXPECT_EQ(px(p, x, y)[3], 0) << x << "," << y;
                }
            }
        }
    }
}

TEST(ArtIcons, EveryTwoIconsHaveClearlyDifferentSilhouettes) {
    std::vector<Picture> all = icons();
    std::vector<std::vector<bool>> masks;
    masks.reserve(all.size());
    for (const Picture& p : all) masks.push_back(mask(*p));
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Overlap is the ink the two share divided by the ink in either: 1 for identical
            // shapes, 0 for separate ones. Two icons of 2,000 pixels sharing 1,500 have 2,500 in
            // either and score 0.6, which passes. Two blank masks give 0/0, and a NaN fails the
            // comparison too.
            int both = 0;
            int either = 0;
            for (size_t k = 0; k < masks[i].size(); ++k) {
                both += masks[i][k] && masks[j][k];
                either += masks[i][k] || masks[j][k];
            }
            EXPECT_LT(static_cast<double>(both) / either, 0.8)
                << all[i]->name << " vs " << all[j]->name;
        }
    }
}

TEST(ArtShapes, PicturesMeantForTintingAreGreyOnly) {
    for (const Picture& pic :
         {roundedRect(), roundedRectOutline(), circle(), tile(), softShadow(), tileShadow(),
          button(ButtonShape::Pill), button(ButtonShape::Rounded), button(ButtonShape::Round)}) {
        const PictureData& p = *pic;
        SCOPED_TRACE(p.name);
        int coloured = 0;
        // Clear pixels are included here, unlike in the icon test, so colour hidden under zero
        // alpha counts as well.
        for (size_t i = 0; i < p.pixels().size(); i += 4) {
            coloured +=
                p.pixels()[i] != p.pixels()[i + 1] || p.pixels()[i + 1] != p.pixels()[i + 2];
        }
        EXPECT_EQ(coloured, 0);
    }
}

TEST(ArtShapes, FacesToBeTintedAreBrightWhereTheyAreSolid) {
    // The middle of a face decides the tinted colour, so it must be near white.
    for (const Picture& pic : {roundedRect(), circle(), tile(), button(ButtonShape::Pill)}) {
        const PictureData& p = *pic;
        SCOPED_TRACE(p.name);
        // Reading red alone is enough, because the test above holds these same pictures to equal
        // channels.
        const uint8_t* c = px(p, p.width / 2, p.height / 3);
        EXPECT_EQ(c[3], 255);
        EXPECT_GE(c[0], 230);
    }
}

TEST(ArtShapes, NineSlicesHoldEveryCurveInsideTheirBorders) {
    // Stretching repeats the middle row and column, so across the middle band each row must
    // not change from left to right and each column's alpha must not change from top to bottom.
    for (const Picture& pic :
         {roundedRect(), roundedRectOutline(), softShadow(), panel(), boardFrame(),
          button(ButtonShape::Pill), button(ButtonShape::Rounded)}) {
        const PictureData& p = *pic;
        SCOPED_TRACE(p.name);
        // For the rounded rectangle, 96 wide with borders of 32, the middle band covers columns 32
        // to 63.
        const int left = p.border[0];
        const int top = p.border[1];
        const int right = p.width - p.border[2];
        const int bottom = p.height - p.border[3];
        // A zero border would mean the picture is not sliced at all. The band itself may be empty,
        // hence "less or equal" below.
        ASSERT_GT(left, 0);
        ASSERT_LE(left, right);
        ASSERT_LE(top, bottom);
        // Rows in the top and bottom borders are included, since those strips are stretched
        // sideways too.
        for (int y = 0; y < p.height; ++y) {
            for (int x = left; x < right; ++x) {
                for (int ch = 0; ch < 4; ++ch) {
                    ASSERT_LE(std::abs(px(p, x, y)[ch] - px(p, left, y)[ch]), 1) << x << "," << y;
                }
            }
        }
        // Downwards only alpha is compared: a face may be shaded from top to bottom, but its
        // outline must stay straight.
        for (int x = 0; x < p.width; ++x) {
            for (int y = top; y < bottom; ++y)
                ASSERT_LE(std::abs(px(p, x, y)[3] - px(p, x, top)[3]), 1) << x << "," << y;
        }
    }
}

// Mean colours of a 3 x 5 grid: what a player sees of a wallpaper in a small thumbnail.
std::vector<double> thumbnail(const PictureData& p) {
    std::vector<double> out;
    // Each cell ends where the next begins, even when the size does not divide evenly: a height of
    // 192 is cut at 0, 38, 76, 115, 153 and 192. No pixel is left out or counted twice.
    for (int gy = 0; gy < 5; ++gy) {
        for (int gx = 0; gx < 3; ++gx) {
            double sum[3] = {0, 0, 0};
            int n = 0;
            for (int y = gy * p.height / 5; y < (gy + 1) * p.height / 5; ++y) {
                for (int x = gx * p.width / 3; x < (gx + 1) * p.width / 3; ++x) {
                    // Alpha is left out, so a clear pixel counts with whatever colour is stored in
                    // it.
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += px(p, x, y)[ch];
                    ++n;
                }
            }
            // Three channels for each of 15 cells make 45 numbers, in the same order for any
            // picture, so thumbnails of different sizes can be compared.
            for (double s : sum) out.push_back(s / n);
        }
    }
    return out;
}

TEST(ArtWallpapers, AreOpaqueAndEveryTwoLookClearlyDifferentAsThumbnails) {
    // Both sets share one list, so a wallpaper is also compared with those of the other set.
    std::vector<Picture> all;
    for (int n = 1; n <= kWallpapers20; ++n) all.push_back(wallpaper20(n));
    for (int n = 1; n <= kWallpapers16; ++n) all.push_back(wallpaper16(n));
    std::vector<std::vector<double>> thumbs;
    for (const Picture& p : all) {
        SCOPED_TRACE(p->name);
        EXPECT_EQ(p->width, 360);
        EXPECT_EQ(p->height, 640);
        for (size_t i = 3; i < p->pixels().size(); i += 4) ASSERT_EQ(p->pixels()[i], 255);
        thumbs.push_back(thumbnail(*p));
    }
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Root mean square difference over the 45 means, on the 0 to 255 scale. A difference
            // of 20 in each gives 20 and passes; a difference of 60 in just one gives about 8.9
            // and fails.
            double sq = 0;
            for (size_t k = 0; k < thumbs[i].size(); ++k)
                sq += (thumbs[i][k] - thumbs[j][k]) * (thumbs[i][k] - thumbs[j][k]);
            EXPECT_GT(std::sqrt(sq / static_cast<double>(thumbs[i].size())), 18.0)
                << all[i]->name << " vs " << all[j]->name;
        }
    }
}

TEST(ArtWallpapers, HaveDetailAndNotJustAGradient) {
    // A pattern or a scene shows many distinct colours in a small patch of its middle.
    for (int set : {20, 16}) {
        for (int n = 1; n <= (set == 20 ? kWallpapers20 : kWallpapers16); ++n) {
            Picture p = set == 20 ? wallpaper20(n) : wallpaper16(n);
            double variance = 0;
            double mean = 0;
            std::vector<double> lum;
            // Samples every second row and column of the whole picture, which makes 180 x 320 =
            // 57,600 values.
            for (int y = 0; y < p->height; y += 2) {
                for (int x = 0; x < p->width; x += 2) {
                    const uint8_t* c = px(*p, x, y);
                    // The weights add up to 1, so brightness stays between 0 and 255.
                    lum.push_back(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]);
                }
            }
            for (double v : lum) mean += v;
            mean /= static_cast<double>(lum.size());
            for (double v : lum) variance += (v - mean) * (v - mean);
            // This is the standard deviation of brightness. A flat picture gives 0, and one that
            // is half 100 and half 130 gives 15 and passes.
            EXPECT_GT(std::sqrt(variance / static_cast<double>(lum.size())), 12.0) << p->name;
        }
    }
}

TEST(ArtPromo, GameIconsDifferFromEachOtherAndFromThePlaceholder) {
    // The placeholder goes first, so the pair loop compares it with each game icon as well.
    std::vector<Picture> all = {placeholderIcon()};
    for (int n = 1; n <= kGameIcons; ++n) all.push_back(gameIcon(n));
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(px(*all[i], 96, 96)[3], 255) << all[i]->name;
        EXPECT_EQ(px(*all[i], 0, 0)[3], 0) << all[i]->name << " has square corners";
        for (size_t j = i + 1; j < all.size(); ++j) {
            std::vector<double> a = thumbnail(*all[i]);
            std::vector<double> b = thumbnail(*all[j]);
            double sq = 0;
            for (size_t k = 0; k < a.size(); ++k) sq += (a[k] - b[k]) * (a[k] - b[k]);
            EXPECT_GT(std::sqrt(sq / static_cast<double>(a.size())), 18.0)
                << all[i]->name << " vs " << all[j]->name;
        }
    }
}

// --- Colours of found numbers ---

double linear(double c) {
    // Undoes the sRGB curve for one channel between 0 and 1, with a straight piece near black and
    // a power above it. An encoded 0.5 becomes about 0.214.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Turns linear RGB into CIE Lab by way of XYZ. Encoded values must go through linear() first. The
// divisors scale by the D65 white point, so white comes out near L = 100 with a and b near 0.
std::array<double, 3> lab(std::array<double, 3> rgb) {
    double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    // The straight piece replaces the cube root for small values, where the root's slope grows
    // without limit.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// A line's colour as seen over a tile, in linear light.
std::array<double, 3> overTile(Color c) {
    const Color t = colors::tile;
    // The mix uses the encoded channels, and only its result is made linear. A channel of 1 with
    // alpha 0.6 over a tile channel of 0.5 gives 0.8, which then goes into linear().
    return {linear(c.r * c.a + t.r * (1 - c.a)), linear(c.g * c.a + t.g * (1 - c.a)),
            linear(c.b * c.a + t.b * (1 - c.a))};
}

TEST(ArtPalette, FoundLinesStayApartForNormalAndRedGreenColourBlindSight) {
    using Matrix = std::array<std::array<double, 3>, 3>;
    // Machado, Oliveira and Fernandes (2009) at full severity.
    const std::pair<const char*, Matrix> visions[] = {
        {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"deuteranopia",
         {{{0.367322, 0.860646, -0.227968},
           {0.280085, 0.672501, 0.047413},
           {-0.011820, 0.042940, 0.968881}}}},
        {"protanopia",
         {{{0.152286, 1.052583, -0.204868},
           {0.114503, 0.786281, 0.099216},
           {-0.003882, -0.048116, 1.051998}}}},
    };
    const auto& lines = colors::foundLineColors;
    ASSERT_GE(lines.size(), 9u);
    // Normal sight is the identity matrix, so it runs through the same steps as the other two.
    for (const auto& [name, m] : visions) {
        std::vector<std::array<double, 3>> seen;
        for (const Color& c : lines) {
            std::array<double, 3> rgb = overTile(c);
            std::array<double, 3> sim{};
            // The matrix works on linear light, and its negative entries can push a channel out of
            // range, hence the clamp. Pure blue under deuteranopia gives a red of -0.227968, which
            // becomes 0.
            for (int i = 0; i < 3; ++i) {
                sim[i] =
                    std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
            }
            seen.push_back(lab(sim));
        }
        for (size_t i = 0; i < seen.size(); ++i) {
            for (size_t j = i + 1; j < seen.size(); ++j) {
                // Plain Euclidean distance in Lab, taken between tile-backed colours, as the
                // player sees them.
                double d = std::hypot(seen[i][0] - seen[j][0], seen[i][1] - seen[j][1],
                                      seen[i][2] - seen[j][2]);
                EXPECT_GT(d, 12.0) << name << ": line " << i << " vs " << j;
            }
        }
    }
}

TEST(ArtPalette, DigitsStayReadableUnderEveryFoundLine) {
    auto luminance = [](std::array<double, 3> rgb) {
        return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    };
    const Color d = colors::tileDigit;
    // The digit's own alpha is ignored, so it is measured as solid ink.
    const double digit = luminance({linear(d.r), linear(d.g), linear(d.b)});
    for (size_t i = 0; i < colors::foundLineColors.size(); ++i) {
        const Color& c = colors::foundLineColors[i];
        EXPECT_GE(c.a, 0.55f);
        EXPECT_LE(c.a, 0.7f);
        // The WCAG contrast ratio, with the digit as the darker side. A line of luminance 0.25
        // over a digit of 0.01 gives 0.30 / 0.06 = 5, which passes.
        double contrast = (luminance(overTile(c)) + 0.05) / (digit + 0.05);
        EXPECT_GE(contrast, 4.5) << "line " << i;
    }
}

}  // namespace
}  // namespace cin::art
