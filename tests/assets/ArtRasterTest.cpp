// The drawing kit under every picture: shapes' coverage, blend modes, blur, distances, digits
// and the seeded generator.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/Digits.h"
#include "assets/Geometry.h"
#include "assets/Raster.h"
#include "assets/Rng.h"

namespace cin::art {
namespace {

// Checks the drawing primitives against results that can be worked out on paper: areas for shapes,
// single pixels for blending, total alpha for blur, and plain distances for geometry. The drawing
// tests paint a Raster, turn it into a Picture with toPicture(), and read its `rgba` bytes through
// alphaSum() or px(). The geometry and generator tests call their functions directly and need no
// raster.
constexpr Color kRed{1, 0, 0, 1};

// A solid pixel adds 1 and a half-covered edge pixel about 0.5, so the sum for an opaque shape is
// its area in pixels.
double alphaSum(const PictureData& p) {
    double s = 0;
    for (size_t i = 3; i < p.rgba.size(); i += 4) s += p.rgba[i] / 255.0;
    return s;
}

const uint8_t* px(const PictureData& p, int x, int y) {
    return &p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) +
                    static_cast<size_t>(x)) *
                   4];
}

TEST(ArtRaster, ShapesCoverTheirTrueAreaWithSoftEdges) {
    struct Case {
        const char* shape;
        double area;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*draw)(Raster&);
    };
    // The corners take (4 - pi) * 36, about 30.9, off the 40 x 30 rectangle. The line's two round
    // ends add a circle of radius 4, about 50.3. A ring of radius 20 and width 4 reaches from 18
    // to 22.
    const Case cases[] = {
        {"circle", kPi * 20.3 * 20.3,
         [](Raster& r) {
             r.circle({32.2f, 31.7f}, 20.3f, kRed);
         }},
        {"rounded rect", 40.0 * 30 - (4 - kPi) * 6 * 6,
         [](Raster& r) {
             r.roundedRect({10, 12, 50, 42}, 6, kRed);
         }},
        {"line", 40.0 * 8 + kPi * 16,
         [](Raster& r) {
             r.line({12, 20}, {52, 20}, 8, kRed);
         }},
        {"ring", kPi * (22.0 * 22 - 18.0 * 18),
         [](Raster& r) {
             r.ring({32, 32}, 20, 4, kRed);
         }},
        {"triangle", 0.5 * 40 * 30,
         [](Raster& r) {
             r.polygon(Polygon({{10, 50}, {50, 50}, {30, 20}}), kRed);
         }},
        {"convex triangle", 0.5 * 40 * 30,
         [](Raster& r) {
             r.polygon(Convex({{10, 50}, {50, 50}, {30, 20}}), kRed);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        Raster r(64, 64);
        c.draw(r);
        Picture p = r.toPicture("t");
        // The tolerance is one per cent: 6 pixels either way for a triangle of 600.
        EXPECT_NEAR(alphaSum(*p), c.area, c.area * 0.01);
        // A shape with hard edges could still have nearly the right area, so partly clear pixels
        // are counted separately.
        int partial = 0;
        for (size_t i = 3; i < p->rgba.size(); i += 4)
            partial += p->rgba[i] > 0 && p->rgba[i] < 255;
        EXPECT_GT(partial, 10) << "edges are not antialiased";
    }
}

TEST(ArtRaster, EraseCutsOutAndAtopPaintsOnlyOverWhatIsThere) {
    Raster r(40, 20);
    r.roundedRect({0, 0, 20, 20}, 0, Color{1, 1, 1, 1});
    // cover() reaches the whole raster, so the empty right half shows whether Atop held the paint
    // back.
    r.cover(kRed, Blend::Atop);
    r.circle({10, 10}, 4, kRed, 1, Blend::Erase);
    Picture p = r.toPicture("t");
    EXPECT_EQ(px(*p, 10, 10)[3], 0);  // the hole
    EXPECT_EQ(px(*p, 2, 2)[3], 255);  // the rest of the square...
    EXPECT_EQ(px(*p, 2, 2)[1], 0);    // ...now red
    EXPECT_EQ(px(*p, 30, 10)[3], 0);  // atop left the empty half empty
}

TEST(ArtRaster, TranslucentPaintKeepsItsColourAsStraightAlpha) {
    Raster r(8, 8);
    r.cover(Color{0.2f, 0.6f, 1.0f, 0.5f});
    Picture p = r.toPicture("t");
    const uint8_t* c = px(*p, 3, 3);
    // Straight alpha keeps 0.2 * 255 = 51 in the red byte. Had the colour been multiplied by its
    // alpha, about 26 would be stored.
    EXPECT_NEAR(c[0], 51, 1);
    EXPECT_NEAR(c[1], 153, 1);
    EXPECT_NEAR(c[2], 255, 1);
    EXPECT_NEAR(c[3], 128, 1);
}

TEST(ArtRaster, BlurSpreadsASilhouetteWithoutLosingItsWeight) {
    Raster r(80, 80);
    r.roundedRect({30, 30, 50, 50}, 0, Color{1, 1, 1, 1});
    Raster shade = r.silhouette({0, 0, 0, 0.5f});
    shade.blur(12);
    Picture p = shade.toPicture("t");
    // The square's 400 pixels at half alpha weigh 200, and the blur may change that by 4 at most.
    // The margin of 30 pixels on each side gives the blur room, as paint spread past the raster's
    // edge would be lost.
    EXPECT_NEAR(alphaSum(*p), 400 * 0.5, 400 * 0.5 * 0.02);
    EXPECT_GT(px(*p, 26, 40)[3], 0);    // spread beyond the square
    EXPECT_LT(px(*p, 40, 40)[3], 128);  // and softened inside
    EXPECT_EQ(px(*p, 40, 40)[0], 0);    // still black
}

TEST(ArtRaster, LayersCompositeWithTheirOffset) {
    Raster base(20, 20);
    Raster layer(20, 20);
    layer.roundedRect({0, 0, 4, 4}, 0, kRed);
    // The offset moves the layer's pixel (1, 1) to (11, 6), and the base's own (1, 1) has to stay
    // clear.
    base.composite(layer, 1, 10, 5);
    Picture p = base.toPicture("t");
    EXPECT_EQ(px(*p, 11, 6)[3], 255);
    EXPECT_EQ(px(*p, 1, 1)[3], 0);
}

TEST(ArtGeometry, DistancesAreSignedAndExact) {
    // A concave outline: (15, 15) lies in the notch, inside the bounding box but 5 outside the
    // shape.
    const Polygon lShape({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    struct Case {
        const char* what;
        float got;
        float want;
    };
    // Negative means inside. The box corner case is 3 and 4 past (10, 10), hence 5. The quarter
    // arc ends at (0, 5), which is the square root of 50 from (-5, 0). The two Convex squares list
    // their points in opposite directions, so the sign must come out right for either.
    const Case cases[] = {
        {"circle inside", sdf::circle({3, 4}, {0, 0}, 10), -5},
        {"circle outside", sdf::circle({6, 8}, {0, 0}, 5), 5},
        {"box corner", sdf::roundedBox({13, 14}, {0, 0}, {10, 10}, 0), 5},
        {"rounded box edge", sdf::roundedBox({0, 12}, {0, 0}, {10, 10}, 4), 2},
        {"capsule", sdf::capsule({5, 3}, {0, 0}, {10, 0}, 1), 2},
        {"arc beyond its end", sdf::arc({-5, 0}, {0, 0}, 5, 0, kPi / 2), std::sqrt(50.0f)},
        {"arc within its sweep", sdf::arc({0, 8}, {0, 0}, 5, 0, kPi), 3},
        {"L inside", lShape.distance({5, 15}), -5},
        {"L notch outside", lShape.distance({15, 15}), 5},
        {"L far corner", lShape.distance({23, 14}), 5},
        {"convex inside", Convex({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).distance({5, 3}), -3},
        {"convex outside", Convex({{0, 0}, {0, 10}, {10, 10}, {10, 0}}).distance({5, 13}), 3},
        {"star tip", sdf::star({0, -10}, {0, 0}, 10, 4, 5), 0},
        {"star centre", sdf::star({0, 0}, {0, 0}, 10, 4, 5), -4},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 0.05f) << c.what;
}

TEST(ArtDigits, EveryDigitIsDrawnAndLooksUnlikeTheOthers) {
    std::vector<std::vector<bool>> masks;
    for (int d = 0; d < 10; ++d) {
        Raster r(40, 48);
        drawDigit(r, d, {20, 24}, 32, 5, Color{1, 1, 1, 1});
        Picture p = r.toPicture("d");
        std::vector<bool> m;
        int ink = 0;
        for (size_t i = 3; i < p->rgba.size(); i += 4) {
            m.push_back(p->rgba[i] >= 128);
            ink += p->rgba[i] >= 128;
        }
        EXPECT_GT(ink, 120) << d;
        EXPECT_EQ(px(*p, 0, 0)[3], 0) << d << " spills out of its cell";
        masks.push_back(m);
    }
    for (int a = 0; a < 10; ++a) {
        for (int b = a + 1; b < 10; ++b) {
            // Counts the pixels, out of 40 x 48 = 1,920, where one digit has ink and the other has
            // none.
            int differ = 0;
            for (size_t i = 0; i < masks[static_cast<size_t>(a)].size(); ++i) {
                differ += masks[static_cast<size_t>(a)][i] != masks[static_cast<size_t>(b)][i];
            }
            EXPECT_GT(differ, 60) << a << " vs " << b;
        }
    }
}

TEST(ArtRng, ASeedGivesOneSequenceAndValuesStayInRange) {
    Rng a(42);
    Rng b(42);
    Rng c(43);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        uint64_t x = a.next();
        EXPECT_EQ(x, b.next());
        // Seeds 42 and 43 are neighbours, yet in 100 draws they must not give the same value at
        // the same position.
        same += x == c.next();
    }
    EXPECT_EQ(same, 0);
    Rng r(7);
    for (int i = 0; i < 1000; ++i) {
        float u = r.unit();
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
        float v = r.range(-3, 5);
        EXPECT_GE(v, -3.0f);
        EXPECT_LT(v, 5.0f);
        // The upper bound is excluded, so this call can give 2, 3, 4 or 5.
        int k = r.below(2, 6);
        EXPECT_GE(k, 2);
        EXPECT_LT(k, 6);
    }
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.below(4, 4), 4);
    EXPECT_EQ(r.below(5, 1), 5);
}

}  // namespace
}  // namespace cin::art
