// Signed distance functions (pixels, negative inside) from which every shape is drawn.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace cin::art {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTau = 2 * kPi;

struct Pt {
    float x = 0;
    float y = 0;
};

constexpr Pt operator+(Pt a, Pt b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Pt operator-(Pt a, Pt b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Pt operator*(Pt a, float s) {
    return {a.x * s, a.y * s};
}
constexpr float dot(Pt a, Pt b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float cross(Pt a, Pt b) {
    return a.x * b.y - a.y * b.x;
}
inline float length(Pt a) {
    return std::sqrt(dot(a, a));
}

// atan2 to within about 1e-5 radians, several times faster than the library's.
inline float fastAtan2(float y, float x) {
    float ax = std::fabs(x);
    float ay = std::fabs(y);
    float hi = std::max(ax, ay);
    if (hi == 0) return 0;
    float t = std::min(ax, ay) / hi;
    float t2 = t * t;
    float a =
        t *
        (0.99997726f +
         t2 * (-0.33262347f +
               t2 * (0.19354346f + t2 * (-0.11643287f + t2 * (0.05265332f + t2 * -0.01172120f)))));
    if (ay > ax) a = kPi / 2 - a;
    if (x < 0) a = kPi - a;
    return y < 0 ? -a : a;
}

// The point at angle `turn` (radians, 0 = right, growing clockwise on screen) and distance r.
inline Pt polar(Pt c, float r, float angle) {
    return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}

// p turned by `angle` radians about c.
inline Pt rotate(Pt p, Pt c, float angle) {
    float s = std::sin(angle);
    float k = std::cos(angle);
    Pt d = p - c;
    return {c.x + d.x * k - d.y * s, c.y + d.x * s + d.y * k};
}

// An axis-aligned pixel region [x0, x1) x [y0, y1).
struct Box {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;
    static Box around(Pt c, float rx, float ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }
    Box grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

namespace sdf {

inline float circle(Pt p, Pt c, float r) {
    return length(p - c) - r;
}

// A rectangle of centre c and half sizes h with corners rounded by r.
inline float roundedBox(Pt p, Pt c, Pt h, float r) {
    float qx = std::fabs(p.x - c.x) - h.x + r;
    float qy = std::fabs(p.y - c.y) - h.y + r;
    float ox = std::max(qx, 0.0f);
    float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Distance to the segment ab (unsigned).
inline float segment(Pt p, Pt a, Pt b) {
    Pt pa = p - a;
    Pt ba = b - a;
    float len2 = dot(ba, ba);
    float t = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return length(pa - ba * t);
}

// A stroke of radius r along ab with round ends.
inline float capsule(Pt p, Pt a, Pt b, float r) {
    return segment(p, a, b) - r;
}

// Approximate ellipse distance, good enough for antialiased edges.
inline float ellipse(Pt p, Pt c, float rx, float ry) {
    float x = (p.x - c.x) / rx;
    float y = (p.y - c.y) / ry;
    float k0 = std::sqrt(x * x + y * y);
    float x2 = x / rx;
    float y2 = y / ry;
    float k1 = std::sqrt(x2 * x2 + y2 * y2);
    if (k1 < 1e-6f) return -std::min(rx, ry);
    return k0 * (k0 - 1) / k1;
}

// Distance to the circular arc of centre c and radius r running clockwise from angle a0
// through `sweep` radians (unsigned; subtract a half width to stroke it).
inline float arc(Pt p, Pt c, float r, float a0, float sweep) {
    Pt d = p - c;
    float ang = fastAtan2(d.y, d.x) - a0;
    ang -= kTau * std::floor(ang / kTau);
    if (ang <= sweep) return std::fabs(length(d) - r);
    return std::min(length(p - polar(c, r, a0)), length(p - polar(c, r, a0 + sweep)));
}

// A star of n tips on radius outer and notches on radius inner, first tip straight up.
inline float star(Pt p, Pt c, float outer, float inner, int n) {
    const float half = kPi / static_cast<float>(n);
    Pt d = p - c;
    float r = length(d);
    if (r > outer + 2) return r - outer;  // nearer than the truth, which is all the edge needs
    float a = fastAtan2(d.x, -d.y);
    a -= 2 * half * std::floor(a / (2 * half));
    if (a > half) a = 2 * half - a;
    Pt q{r * std::sin(a), -r * std::cos(a)};
    Pt tip{0, -outer};
    Pt notch{inner * std::sin(half), -inner * std::cos(half)};
    float dist = segment(q, tip, notch);
    return cross(notch - tip, q - tip) > 0 ? -dist : dist;
}

inline float unite(float a, float b) {
    return std::min(a, b);
}
inline float subtract(float a, float b) {
    return std::max(a, -b);
}
inline float intersect(float a, float b) {
    return std::max(a, b);
}

}  // namespace sdf

// A closed polygon with an exact signed distance (any winding, may be concave).
class Polygon {
  public:
    explicit Polygon(std::vector<Pt> points) : v_(std::move(points)) {}

    float distance(Pt p) const {
        float best = dot(p - v_[0], p - v_[0]);
        float sign = 1;
        for (size_t i = 0, j = v_.size() - 1; i < v_.size(); j = i++) {
            Pt e = v_[j] - v_[i];
            Pt w = p - v_[i];
            float t = std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
            Pt b = w - e * t;
            best = std::min(best, dot(b, b));
            bool c1 = p.y >= v_[i].y;
            bool c2 = p.y < v_[j].y;
            bool c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(best);
    }
    Box bounds() const {
        Box b{v_[0].x, v_[0].y, v_[0].x, v_[0].y};
        for (Pt q : v_) {
            b.x0 = std::min(b.x0, q.x);
            b.y0 = std::min(b.y0, q.y);
            b.x1 = std::max(b.x1, q.x);
            b.y1 = std::max(b.y1, q.y);
        }
        return b;
    }
    const std::vector<Pt>& points() const { return v_; }

  private:
    std::vector<Pt> v_;
};

// A convex polygon whose distance is the largest of its edges' half-plane distances: exact
// inside and along the edges, a little short of the truth beyond the corners, and cheap.
class Convex {
  public:
    explicit Convex(std::vector<Pt> points) : v_(std::move(points)) {
        float area = 0;
        for (size_t i = 0, j = v_.size() - 1; i < v_.size(); j = i++) area += cross(v_[j], v_[i]);
        float sign = area > 0 ? 1.0f : -1.0f;
        for (size_t i = 0, j = v_.size() - 1; i < v_.size(); j = i++) {
            Pt e = v_[i] - v_[j];
            float len = length(e);
            // Outward normal, whichever way the points wind.
            Pt n{sign * e.y / len, -sign * e.x / len};
            edges_.push_back({n, dot(n, v_[j])});
        }
    }
    float distance(Pt p) const {
        float d = -1e30f;
        for (const Edge& e : edges_) d = std::max(d, dot(e.normal, p) - e.offset);
        return d;
    }
    Box bounds() const { return Polygon(v_).bounds(); }

  private:
    struct Edge {
        Pt normal;
        float offset;
    };
    std::vector<Pt> v_;
    std::vector<Edge> edges_;
};

// A star's outline: `points` tips at radius outer, notches at radius inner, first tip up.
inline Polygon starShape(Pt c, float outer, float inner, int points, float turn = 0) {
    std::vector<Pt> v;
    for (int i = 0; i < points * 2; ++i) {
        float a = -kPi / 2 + turn + kPi * static_cast<float>(i) / static_cast<float>(points);
        v.push_back(polar(c, i % 2 == 0 ? outer : inner, a));
    }
    return Polygon(std::move(v));
}

// A regular polygon of `sides` corners on radius r, first corner at angle `turn`.
inline Polygon regularShape(Pt c, float r, int sides, float turn) {
    std::vector<Pt> v;
    v.reserve(static_cast<size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        v.push_back(polar(c, r, turn + kTau * static_cast<float>(i) / static_cast<float>(sides)));
    }
    return Polygon(std::move(v));
}

}  // namespace cin::art
