// The shared landscape and sky pieces of the wallpapers.
#include "assets/Scenery.h"

#include <cmath>

namespace cin::art {

// Paints backdrop pieces onto a Raster in pixel coordinates where y grows downwards, so a higher
// point has a smaller y. The three skylines draw all their random numbers while being built and
// afterwards only answer the y of their top edge for an x, so columns can be read in any order and
// more than once. The star painter draws numbers as it paints, so the order of calls sharing one
// Rng decides the picture. The sky divides y by `bottom`, which must not be zero.
void sky(Raster& r, const Gradient& g, float bottom) {
    r.coverRows([&](float y) { return g.at(y / bottom); });
}

Waves::Waves(Rng& rng, float base, float amplitude, float wavelength) : base_(base) {
    const float shares[3] = {0.6f, 0.3f, 0.12f};
    for (int i = 0; i < 3; ++i) {
        amp_[i] = amplitude * shares[i];
        // Each wave is nominally half as long as the one before: a wavelength of 400 gives 400,
        // 200 and 100, before the jitter that keeps them from repeating in step.
        freq_[i] = kTau / wavelength * static_cast<float>(1 << i) * rng.range(0.8f, 1.25f);
        phase_[i] = rng.range(0, kTau);
    }
}

float Waves::operator()(float x) const {
    float y = base_;
    for (int i = 0; i < 3; ++i) y += amp_[i] * std::sin(x * freq_[i] + phase_[i]);
    return y;
}

Ridge::Ridge(Rng& rng, float base, float height, float step, float width) : step_(step) {
    // The points start one step left of x = 0 and run past the right edge: width 1000 and step 100
    // give 13, standing at -100 to 1100.
    int n = static_cast<int>(width / step) + 3;
    // Squaring the spread gives a few tall peaks among lower shoulders.
    for (int i = 0; i < n; ++i) {
        float u = rng.unit();
        coarse_.push_back(base - (0.2f + 0.8f * u * u) * height);
    }
    for (int i = 0; i < n * 4; ++i) fine_.push_back(rng.range(-0.09f, 0.09f) * height);
}

float Ridge::sample(const std::vector<float>& h, float step, float x) {
    float u = x / step;
    // The clamp keeps both neighbours inside the list; t is not clamped, so an x beyond the points
    // follows the end segment's slope.
    int i = std::max(0, std::min(static_cast<int>(u), static_cast<int>(h.size()) - 2));
    float t = u - static_cast<float>(i);
    return h[static_cast<size_t>(i)] +
           (h[static_cast<size_t>(i) + 1] - h[static_cast<size_t>(i)]) * t;
}

float Ridge::operator()(float x) const {
    return sample(coarse_, step_, x + step_) + sample(fine_, step_ / 4, x + step_);
}

TreeLine::TreeLine(Rng& rng, float base, float minHeight, float maxHeight, float spacing,
                   float width)
    : base_(base) {
    for (float x = -spacing; x < width + spacing; x += spacing * rng.range(0.6f, 1.1f)) {
        float h = rng.range(minHeight, maxHeight);
        trees_.push_back({x, base - h, h * rng.range(0.2f, 0.26f)});
    }
}

float TreeLine::operator()(float x) const {
    float top = base_;
    for (const Tree& t : trees_) {
        float dx = std::fabs(x - t.x);
        if (dx > t.halfWidth) continue;
        float h = base_ - t.top;
        // Three stacked tiers, each a triangle wider than the one above: the pine's outline
        // is the highest of their slopes.
        for (int i = 0; i < 3; ++i) {
            float fi = static_cast<float>(i);
            // For a tree 100 high, the tiers start 0, 22 and 44 below the tip and end at 42, 66
            // and 90, so each overlaps the next.
            float apex = t.top + h * 0.22f * fi;
            float bottom = t.top + h * (0.42f + 0.24f * fi);
            float half = t.halfWidth * (0.55f + 0.225f * fi);
            if (dx <= half) top = std::min(top, apex + dx / half * (bottom - apex));
        }
    }
    return top;
}

void stars(Raster& r, Rng& rng, int count, Box area, float maxRadius, Color c) {
    for (int i = 0; i < count; ++i) {
        Pt p{rng.range(area.x0, area.x1), rng.range(area.y0, area.y1)};
        float rad = rng.range(0.5f, 1.0f);
        // Squaring turns 0.5 to 1 into 0.25 to 1, favouring small stars; about a third pass the
        // 0.7 test below and sparkle.
        rad = rad * rad * maxRadius;
        float a = c.a * rng.range(0.45f, 1.0f);
        r.circle(p, rad, withAlpha(c, a));
        if (rad > maxRadius * 0.7f) {
            glow(r, p, rad * 5, withAlpha(c, a * 0.35f));
            r.line({p.x - rad * 4, p.y}, {p.x + rad * 4, p.y}, rad * 0.5f, withAlpha(c, a * 0.6f));
            r.line({p.x, p.y - rad * 4}, {p.x, p.y + rad * 4}, rad * 0.5f, withAlpha(c, a * 0.6f));
        }
    }
}

void glow(Raster& r, Pt c, float radius, Color c0) {
    // Falls off as (1 - d^2/r^2)^2: soft at the rim, and no square root per pixel.
    const float inv = 1 / (radius * radius);
    r.draw(
        Box::around(c, radius, radius),
        [=](Pt p) {
            Pt d = p - c;
            // The cut is needed because t * t grows again beyond the rim; its hard step does not
            // show, as the alpha is zero there.
            return dot(d, d) * inv < 1 ? -1.0f : 1.0f;
        },
        [=](Pt p) {
            Pt d = p - c;
            float t = 1 - dot(d, d) * inv;
            return withAlpha(c0, c0.a * t * t);
        },
        0.5f);
}

void cloud(Raster& r, Pt c, float width, Color top, Color bottom) {
    // Five puffs on a rounded bar, with a flat base: drawn as the highest puff edge in each
    // column, filled down to the base.
    const float u = width / 10;
    const Pt puffs[] = {{-3.2f, -0.2f}, {-1.4f, -1.4f}, {0.8f, -2.1f}, {2.8f, -0.9f}, {3.6f, 0.1f}};
    const float radii[] = {1.5f, 2.0f, 2.5f, 1.9f, 1.3f};
    const float base = c.y + u * 1.4f;
    const float barTop = c.y - u * 1.0f;
    Vertical paint{c.y - u * 4.5f, base, top, bottom};
    r.fillBelow(
        [&](float x) {
            // A column that meets neither bar nor puff keeps this edge far below the base, which
            // leaves nothing to fill.
            float y = 1e30f;
            float dx = x - (c.x + u * 0.2f);
            // The bar's top edge, rounded at its two ends.
            if (std::fabs(dx) < u * 3.8f) {
                float ex = std::max(std::fabs(dx) - u * 2.6f, 0.0f);
                y = barTop + u * 1.2f - std::sqrt(std::max(u * u * 1.44f - ex * ex, 0.0f));
            }
            for (int i = 0; i < 5; ++i) {
                float px = x - (c.x + puffs[i].x * u);
                float rad = radii[i] * u;
                if (std::fabs(px) < rad) {
                    y = std::min(y, c.y + puffs[i].y * u - std::sqrt(rad * rad - px * px));
                }
            }
            return y;
        },
        paint, 1, base);
}

}  // namespace cin::art
