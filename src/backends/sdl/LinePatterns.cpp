// Pattern pieces laid out along the line: u runs from the start to the end, v across it.
#include "backends/sdl/LinePatterns.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/lines.h"

namespace cin {

namespace {

constexpr float kPi = 3.14159265358979f;

// A convex polygon in the line's own coordinates.
using Poly = std::vector<Vec2>;

// The line's frame: where (u, v) lands on the screen.
struct Frame {
    Vec2 a, t, n;
    Vec2 at(Vec2 uv) const {
        return {a.x + t.x * uv.x + n.x * uv.y, a.y + t.y * uv.x + n.y * uv.y};
    }
};

// The part of `poly` where m · p >= c.
Poly clip(const Poly& poly, Vec2 m, float c) {
    Poly out;
    const size_t count = poly.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 p = poly[i], q = poly[(i + 1) % count];
        const float dp = m.x * p.x + m.y * p.y - c, dq = m.x * q.x + m.y * q.y - c;
        if (dp >= 0) out.push_back(p);
        if ((dp >= 0) != (dq >= 0)) {
            const float k = dp / (dp - dq);
            out.push_back({p.x + (q.x - p.x) * k, p.y + (q.y - p.y) * k});
        }
    }
    return out;
}

class Builder {
  public:
    Builder(LineMesh& mesh, Frame frame, SDL_Color ink) : mesh_(mesh), frame_(frame), ink_(ink) {}

    void polygon(const Poly& poly) {
        if (poly.size() < 3) return;
        const int base = int(mesh_.vertices.size());
        for (Vec2 p : poly) {
            const Vec2 s = frame_.at(p);
            mesh_.vertices.push_back(SDL_Vertex{SDL_FPoint{s.x, s.y}, ink_, SDL_FPoint{0, 0}});
        }
        for (int i = 1; i + 1 < int(poly.size()); ++i)
            mesh_.indices.insert(mesh_.indices.end(), {base, base + i, base + i + 1});
    }
    void rect(float u0, float v0, float u1, float v1) {
        polygon({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    }
    // Bands `thick` wide every `period`, at `angle` to the line, over the box u0..u1, v0..v1.
    void stripes(float angle, float period, float thick, float u0, float v0, float u1, float v1) {
        const Vec2 m{-std::sin(angle), std::cos(angle)};
        const Poly box{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        float lo = 1e30f, hi = -1e30f;
        for (Vec2 p : box) {
            const float s = m.x * p.x + m.y * p.y;
            lo = std::min(lo, s);
            hi = std::max(hi, s);
        }
        for (float k = std::floor(lo / period); k * period <= hi; k += 1) {
            const float s0 = k * period;
            polygon(clip(clip(box, m, s0), {-m.x, -m.y}, -(s0 + thick)));
        }
    }
    void disc(Vec2 c, float r) {
        const int steps = std::clamp(int(std::ceil(r * 2)), 8, 32);
        Poly p;
        for (int i = 0; i < steps; ++i) {
            const float th = 2 * kPi * float(i) / float(steps);
            p.push_back({c.x + r * std::cos(th), c.y + r * std::sin(th)});
        }
        polygon(p);
    }
    // The band between two outlines of the line, `inner` and `outer` from its axis.
    void ring(float length, float inner, float outer) {
        const int steps = std::clamp(int(std::ceil(kPi * outer / 3)), 8, 64);
        std::vector<Vec2> in, out;
        auto arc = [&](float cu, float from) {
            for (int i = 0; i <= steps; ++i) {
                const float th = from + kPi * float(i) / float(steps);
                in.push_back({cu + inner * std::sin(th), inner * std::cos(th)});
                out.push_back({cu + outer * std::sin(th), outer * std::cos(th)});
            }
        };
        arc(length, 0);
        arc(0, kPi);
        for (size_t i = 0; i < in.size(); ++i) {
            const size_t j = (i + 1) % in.size();
            polygon({in[i], out[i], out[j], in[j]});
        }
    }

  private:
    LineMesh& mesh_;
    Frame frame_;
    SDL_Color ink_;
};

}  // namespace

PatternInk patternInk(SDL_Color line) {
    const int luma = (line.r * 299 + line.g * 587 + line.b * 114) / 1000;
    if (luma > 110) return {SDL_Color{165, 165, 165, 255}, SDL_BLENDMODE_MOD};
    return {SDL_Color{95, 95, 95, 255}, SDL_BLENDMODE_ADD};
}

void appendPattern(LineMesh& mesh, Vec2 a, Vec2 b, float width, int pattern, SDL_Color ink) {
    if (pattern < 1 || pattern > kLinePatternCount || !(width > 0)) return;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::hypot(dx, dy);
    const Vec2 t = len < 1e-4f ? Vec2{1, 0} : Vec2{dx / len, dy / len};
    Builder out(mesh, Frame{a, t, {t.y, -t.x}}, ink);
    const float h = width / 2;
    // Marks scale with the line, but never so small that they blur into one tone.
    const float period = std::max(6.0f, width * 0.6f);
    const float thick = period * 0.45f;
    const float u0 = -h, u1 = len + h;
    switch (pattern) {
        case 1:  // stripes leaning forward
            out.stripes(kPi / 4, period, thick, u0, -h, u1, h);
            break;
        case 2:  // stripes leaning back
            out.stripes(-kPi / 4, period, thick, u0, -h, u1, h);
            break;
        case 3:  // bars straight across
            out.stripes(kPi / 2, period, thick, u0, -h, u1, h);
            break;
        case 4: {  // a row of dots
            const float gap = std::max(7.0f, width * 0.85f);
            const int n = std::max(1, int(std::floor((len + width * 0.5f) / gap)) + 1);
            const float start = len / 2 - gap * float(n - 1) / 2;
            for (int i = 0; i < n; ++i)
                out.disc({start + gap * float(i), 0}, std::max(1.5f, width * 0.22f));
            break;
        }
        case 5:  // a doubled edge: a second outline inside the first
            out.ring(len, h * 0.52f, h * 0.74f);
            break;
        case 6:  // a band along the middle
            out.rect(-h * 0.5f, -h * 0.24f, len + h * 0.5f, h * 0.24f);
            break;
        case 7: {  // checks, two rows
            const float side = std::max(4.0f, h);
            int col = 0;
            for (float u = u0; u < u1; u += side, ++col) {
                const float v0 = col % 2 == 0 ? -h : 0;
                out.rect(u, v0, std::min(u + side, u1), v0 + h);
            }
            break;
        }
        case 8:  // chevrons pointing along the line
            out.stripes(kPi / 4, period, thick, u0, 0, u1, h);
            out.stripes(-kPi / 4, period, thick, u0, -h, u1, 0);
            break;
        case 9:  // a fine cross-hatch
            out.stripes(kPi / 4, period, thick * 0.5f, u0, -h, u1, h);
            out.stripes(-kPi / 4, period, thick * 0.5f, u0, -h, u1, h);
            break;
        default:
            break;
    }
}

}  // namespace cin
