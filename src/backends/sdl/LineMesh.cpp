// Line triangles: a solid core fanned from the middle and a ring of quads that fades out.
#include "backends/sdl/LineMesh.h"

#include <algorithm>
#include <cmath>

namespace cin {

namespace {

constexpr float kPi = 3.14159265358979f;

// One point of the outline, on the solid core and on the faded rim.
struct RimPoint {
    Vec2 inner;
    Vec2 outer;
};

SDL_Vertex vertex(Vec2 p, SDL_Color c) {
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0, 0}};
}

Vec2 offset(Vec2 p, Vec2 u, float du, Vec2 v, float dv) {
    return {p.x + u.x * du + v.x * dv, p.y + u.y * du + v.y * dv};
}

// The outline of the line, going round once: `t` points from `a` to `b`, `n` to one side;
// `inner` and `outer` are the half widths of the core and of the rim.
std::vector<RimPoint> outline(Vec2 a, Vec2 b, Vec2 t, Vec2 n, float inner, float outer,
                              int capVertices) {
    std::vector<RimPoint> pts;
    const Vec2 back{-t.x, -t.y}, other{-n.x, -n.y};
    if (capVertices <= 0) {
        // Square ends at the end points; the fade reaches half a feather past them.
        const float f = (outer - inner) / 2;
        pts.push_back({offset(a, n, inner, t, f), offset(a, n, outer, t, -f)});
        pts.push_back({offset(b, n, inner, t, -f), offset(b, n, outer, t, f)});
        pts.push_back({offset(b, other, inner, t, -f), offset(b, other, outer, t, f)});
        pts.push_back({offset(a, other, inner, t, f), offset(a, other, outer, t, -f)});
        return pts;
    }
    // A wide line needs more points on its ends than the caps ask for to look round: at
    // least one for every 3 pixels of arc.
    const int steps = std::clamp(int(std::ceil(kPi * outer / 3)), capVertices + 1, 128);
    // Half a circle round `c`, from `from` through `ahead` to the opposite side.
    auto arc = [&](Vec2 c, Vec2 from, Vec2 ahead) {
        for (int i = 0; i <= steps; ++i) {
            float th = kPi * float(i) / float(steps);
            float cs = std::cos(th), sn = std::sin(th);
            pts.push_back({offset(c, from, inner * cs, ahead, inner * sn),
                           offset(c, from, outer * cs, ahead, outer * sn)});
        }
    };
    arc(b, n, t);
    arc(a, other, back);
    return pts;
}

}  // namespace

void appendLine(LineMesh& mesh, Vec2 a, Vec2 b, float width, int capVertices, SDL_Color color,
                float feather) {
    if (!(width > 0) || color.a == 0) return;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::hypot(dx, dy);
    if (len < 1e-4f && capVertices <= 0) return;  // a square-ended line of no length is nothing
    const Vec2 t = len < 1e-4f ? Vec2{1, 0} : Vec2{dx / len, dy / len};
    const Vec2 n{t.y, -t.x};
    const float half = width / 2;
    const float f = std::max(0.0f, feather) / 2;
    // A line thinner than its feather has no solid core; it fades in strength instead.
    const float inner = std::max(0.0f, half - f);
    SDL_Color core = color;
    if (half < f) core.a = Uint8(std::lround(color.a * half / f));
    SDL_Color clear = color;
    clear.a = 0;

    const std::vector<RimPoint> pts = outline(a, b, t, n, inner, half + f, capVertices);
    const int base = int(mesh.vertices.size());
    const int count = int(pts.size());
    mesh.vertices.push_back(vertex({(a.x + b.x) / 2, (a.y + b.y) / 2}, core));
    for (const RimPoint& p : pts) {
        mesh.vertices.push_back(vertex(p.inner, core));
        mesh.vertices.push_back(vertex(p.outer, clear));
    }
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const int innerI = base + 1 + 2 * i, outerI = innerI + 1;
        const int innerJ = base + 1 + 2 * j, outerJ = innerJ + 1;
        mesh.indices.insert(mesh.indices.end(), {base, innerI, innerJ});
        if (f > 0)
            mesh.indices.insert(mesh.indices.end(),
                                {innerI, outerI, outerJ, innerI, outerJ, innerJ});
    }
}

}  // namespace cin
