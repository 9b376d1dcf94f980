// An antialiased software raster (premultiplied float RGBA) on which every picture is drawn.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "assets/Geometry.h"
#include "platform/picture.h"
#include "platform/types.h"

namespace cin::art {

// How a shape's colour meets what is already drawn.
enum class Blend {
    Over,   // painted on top
    Erase,  // cuts the shape out (destination-out)
    Atop,   // painted only where something is already drawn (source-atop)
};

class Raster {
  public:
    Raster(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }

    // Draws `paint` weighted by the coverage of the shape whose signed distance is sdf(p),
    // visiting only `bounds`. `feather` is the width of the soft edge in pixels (1 = crisp
    // antialiasing; more for glows and shadows).
    template <class Sdf, class Paint>
    void draw(Box bounds, const Sdf& sdf, const Paint& paint, float feather = 1,
              Blend blend = Blend::Over) {
        // One loop per blend mode, so the choice is not made again for every pixel.
        switch (blend) {
            case Blend::Over:
                drawAs<Blend::Over>(bounds, sdf, paint, feather);
                break;
            case Blend::Erase:
                drawAs<Blend::Erase>(bounds, sdf, paint, feather);
                break;
            case Blend::Atop:
                drawAs<Blend::Atop>(bounds, sdf, paint, feather);
                break;
        }
    }

    // Draws `paint` over the whole raster (a paint with alpha lets what is below show).
    template <class Paint>
    void cover(const Paint& paint, Blend blend = Blend::Over) {
        Box all{0, 0, static_cast<float>(w_), static_cast<float>(h_)};
        draw(
            all, [](Pt) { return -1.0f; }, paint, 1, blend);
    }

    // Draws a colour per row, rowPaint(y) at the row's centre, over the whole raster.
    template <class RowPaint>
    void coverRows(const RowPaint& rowPaint) {
        for (int y = 0; y < h_; ++y) {
            Color c = rowPaint(static_cast<float>(y) + 0.5f);
            for (int x = 0; x < w_; ++x) putAs<Blend::Over>(x, y, c, 1);
        }
    }

    // Fills everything below the curve y = top(x) and above `floor`, antialiasing both edges.
    // Columns where the curve is below the floor stay untouched.
    template <class Curve, class Paint>
    void fillBelow(const Curve& top, const Paint& paint, float feather = 1, float floor = 1e30f) {
        const int yEnd = std::min(h_, static_cast<int>(std::ceil(std::min(floor, 1e9f) + 1)));
        for (int x = 0; x < w_; ++x) {
            float fx = static_cast<float>(x) + 0.5f;
            float yc = top(fx);
            if (yc >= floor) continue;
            float slope = (top(fx + 0.5f) - top(fx - 0.5f));
            float norm = 1.0f / std::sqrt(1 + slope * slope);
            int ys = std::max(0, static_cast<int>(std::floor(yc - feather - 2)));
            for (int y = ys; y < yEnd; ++y) {
                Pt p{fx, static_cast<float>(y) + 0.5f};
                float cov = coverage(std::max((yc - p.y) * norm, p.y - floor), feather);
                if (cov > 0) putAs<Blend::Over>(x, y, colourOf(paint, p), cov);
            }
        }
    }

    template <class Paint>
    void circle(Pt c, float r, const Paint& paint, float feather = 1, Blend blend = Blend::Over) {
        draw(
            Box::around(c, r, r), [=](Pt p) { return sdf::circle(p, c, r); }, paint, feather,
            blend);
    }
    template <class Paint>
    void ring(Pt c, float r, float width, const Paint& paint, float feather = 1,
              Blend blend = Blend::Over) {
        float e = r + width / 2;
        draw(
            Box::around(c, e, e), [=](Pt p) { return std::fabs(sdf::circle(p, c, r)) - width / 2; },
            paint, feather, blend);
    }
    template <class Paint>
    void ellipse(Pt c, float rx, float ry, const Paint& paint, float feather = 1,
                 Blend blend = Blend::Over) {
        draw(
            Box::around(c, rx, ry), [=](Pt p) { return sdf::ellipse(p, c, rx, ry); }, paint,
            feather, blend);
    }
    template <class Paint>
    void roundedRect(Box r, float radius, const Paint& paint, float feather = 1,
                     Blend blend = Blend::Over) {
        Pt c{(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
        Pt h{(r.x1 - r.x0) / 2, (r.y1 - r.y0) / 2};
        float rad = std::min({radius, h.x, h.y});
        draw(
            r, [=](Pt p) { return sdf::roundedBox(p, c, h, rad); }, paint, feather, blend);
    }
    // A stroke of the given width from a to b with round ends.
    template <class Paint>
    void line(Pt a, Pt b, float width, const Paint& paint, float feather = 1,
              Blend blend = Blend::Over) {
        float r = width / 2;
        Box box{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
                std::max(a.y, b.y) + r};
        draw(
            box, [=](Pt p) { return sdf::capsule(p, a, b, r); }, paint, feather, blend);
    }
    // A round-ended stroke along the arc of centre c clockwise from a0 through `sweep`.
    template <class Paint>
    void arc(Pt c, float r, float a0, float sweep, float width, const Paint& paint,
             float feather = 1, Blend blend = Blend::Over) {
        const float half = width / 2;
        draw(
            arcBounds(c, r, a0, sweep).grown(half),
            [=](Pt p) {
                // Far from the ring the arc cannot be nearer, so skip the angle work.
                float ringD = std::fabs(length(p - c) - r) - half;
                if (ringD > feather + 1) return ringD;
                return sdf::arc(p, c, r, a0, sweep) - half;
            },
            paint, feather, blend);
    }
    // The polygon (a Polygon or a Convex), its corners rounded by `round` pixels (grown
    // outwards by that much).
    template <class Shape, class Paint>
    void polygon(const Shape& poly, const Paint& paint, float round = 0, float feather = 1,
                 Blend blend = Blend::Over) {
        draw(
            poly.bounds().grown(round), [&](Pt p) { return poly.distance(p) - round; }, paint,
            feather, blend);
    }

    // Composites `layer` (same size) shifted by (dx, dy) pixels at the given opacity.
    void composite(const Raster& layer, float opacity = 1, int dx = 0, int dy = 0,
                   Blend blend = Blend::Over);
    // A copy whose every pixel has colour c and this raster's alpha times c's alpha.
    Raster silhouette(Color c) const;
    // Approximately Gaussian blur (three box passes) of the given radius in pixels.
    void blur(int radius);

    // Straight-alpha RGBA8 picture; colour is lightly dithered so gradients do not band.
    Picture toPicture(std::string name, std::array<int, 4> border = {0, 0, 0, 0}) const;

  private:
    // The box around an arc's curve: its two ends and whichever axis points it passes.
    static Box arcBounds(Pt c, float r, float a0, float sweep) {
        Pt s = polar(c, r, a0);
        Pt e = polar(c, r, a0 + sweep);
        Box b{std::min(s.x, e.x), std::min(s.y, e.y), std::max(s.x, e.x), std::max(s.y, e.y)};
        for (int k = -4; k <= 8; ++k) {
            float a = static_cast<float>(k) * kPi / 2;
            if (a > a0 && a < a0 + sweep) {
                Pt q = polar(c, r, a);
                b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x),
                     std::max(b.y1, q.y)};
            }
        }
        return b;
    }

    template <class Paint>
    static Color colourOf(const Paint& paint, Pt p) {
        if constexpr (std::is_same_v<Paint, Color>) {
            return paint;
        } else {
            return paint(p);
        }
    }

    static float coverage(float d, float feather) {
        float t = 0.5f - d / feather;
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return feather > 1 ? t * t * (3 - 2 * t) : t;
    }

    template <Blend B, class Sdf, class Paint>
    void drawAs(Box bounds, const Sdf& sdf, const Paint& paint, float feather) {
        Box b = bounds.grown(feather + 1);
        int x0 = std::max(0, static_cast<int>(std::floor(b.x0)));
        int y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
        int x1 = std::min(w_, static_cast<int>(std::ceil(b.x1)));
        int y1 = std::min(h_, static_cast<int>(std::ceil(b.y1)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Pt p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                float cov = coverage(sdf(p), feather);
                if (cov > 0) putAs<B>(x, y, colourOf(paint, p), cov);
            }
        }
    }

    void put(int x, int y, Color c, float cov, Blend blend) {
        switch (blend) {
            case Blend::Over:
                putAs<Blend::Over>(x, y, c, cov);
                break;
            case Blend::Erase:
                putAs<Blend::Erase>(x, y, c, cov);
                break;
            case Blend::Atop:
                putAs<Blend::Atop>(x, y, c, cov);
                break;
        }
    }

    template <Blend B>
    void putAs(int x, int y, Color c, float cov) {
        float* d =
            &px_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4];
        const float sa = c.a * cov;
        if constexpr (B == Blend::Over) {
            if (sa >= 1) {
                d[0] = c.r;
                d[1] = c.g;
                d[2] = c.b;
                d[3] = 1;
                return;
            }
            const float k = 1 - sa;
            d[0] = c.r * sa + d[0] * k;
            d[1] = c.g * sa + d[1] * k;
            d[2] = c.b * sa + d[2] * k;
            d[3] = sa + d[3] * k;
        } else if constexpr (B == Blend::Erase) {
            for (int i = 0; i < 4; ++i) d[i] *= 1 - sa;
        } else {
            const float k = 1 - sa;
            const float da = d[3];
            d[0] = c.r * sa * da + d[0] * k;
            d[1] = c.g * sa * da + d[1] * k;
            d[2] = c.b * sa * da + d[2] * k;
        }
    }

    int w_;
    int h_;
    std::vector<float> px_;  // premultiplied RGBA, rows top to bottom
};

}  // namespace cin::art
