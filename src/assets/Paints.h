// Paints: what colour a shape has at each point (flat colours, linear and radial gradients).
#pragma once

#include <initializer_list>
#include <vector>

#include "assets/ColorMath.h"
#include "assets/Geometry.h"
#include "platform/types.h"

namespace cin::art {

// Colour stops along 0..1; sampling between stops mixes smoothly.
class Gradient {
  public:
    struct Stop {
        float at;
        Color color;
    };
    Gradient(std::initializer_list<Stop> stops) : stops_(stops) {}

    Color at(float t) const {
        if (t <= stops_.front().at) return stops_.front().color;
        for (size_t i = 1; i < stops_.size(); ++i) {
            if (t <= stops_[i].at) {
                const Stop& a = stops_[i - 1];
                const Stop& b = stops_[i];
                float u = (t - a.at) / (b.at - a.at);
                return mix(a.color, b.color, u * u * (3 - 2 * u));
            }
        }
        return stops_.back().color;
    }

  private:
    std::vector<Stop> stops_;
};

// From `from` to `to` along the line through a and b (flat beyond the ends).
struct Linear {
    Pt a;
    Pt b;
    Color from;
    Color to;
    Color operator()(Pt p) const {
        Pt d = b - a;
        return mix(from, to, clamp01(dot(p - a, d) / dot(d, d)));
    }
};

// From `from` at y0 to `to` at y1.
struct Vertical {
    float y0;
    float y1;
    Color from;
    Color to;
    Color operator()(Pt p) const { return mix(from, to, clamp01((p.y - y0) / (y1 - y0))); }
};

// From `inner` at the centre to `outer` at radius r.
struct Radial {
    Pt c;
    float r;
    Color inner;
    Color outer;
    Color operator()(Pt p) const { return mix(inner, outer, clamp01(length(p - c) / r)); }
};

}  // namespace cin::art
