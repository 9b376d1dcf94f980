// Screen rectangles and visibility, from the transforms of the layout pass.
#include "backends/headless/ScreenRects.h"

#include <algorithm>
#include <unordered_map>

namespace cin {

namespace {

// The overlap of two rectangles; empty (zero width or height) when they do not meet.
ScreenRect overlap(const ScreenRect& a, const ScreenRect& b) {
    const float l = std::max(a.left, b.left), t = std::max(a.top, b.top);
    const float r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, btm - t)};
}

bool empty(const ScreenRect& r) {
    return r.width <= 0 || r.height <= 0;
}

bool within(const Object* o, const Object* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Every object of the active roots in the order they are drawn, back to front.
void drawingSequence(Object* o, std::unordered_map<const Object*, size_t>& order) {
    order.emplace(o, order.size());
    for (Object* c : o->children()) drawingSequence(c, order);
}

}  // namespace

ScreenRect screenRectOf(const Object& o) {
    const Vec2 half{o.rect.size.x / 2, o.rect.size.y / 2};
    const Vec2 corners[] = {o.screen.apply({-half.x, -half.y}), o.screen.apply({half.x, -half.y}),
                            o.screen.apply({half.x, half.y}), o.screen.apply({-half.x, half.y})};
    float l = corners[0].x, r = l, t = corners[0].y, b = t;
    for (const Vec2& c : corners) {
        l = std::min(l, c.x);
        r = std::max(r, c.x);
        t = std::min(t, c.y);
        b = std::max(b, c.y);
    }
    return {l, t, r - l, b - t};
}

std::string whyHidden(World& world, const Object& o) {
    if (!o.activeInHierarchy()) return "it is inactive";
    world.layout();
    const Vec2 screen = world.screenSize();
    ScreenRect seen = overlap(screenRectOf(o), {0, 0, screen.x, screen.y});
    if (empty(seen)) return "it lies off the screen";
    for (const Object* p = o.parent(); p; p = p->parent())
        if (p->has(Object::kMask)) {
            seen = overlap(seen, screenRectOf(*p));
            if (empty(seen)) return "it lies outside '" + p->name() + "'";
        }
    // What a press on the middle of its visible part would reach: anything else drawn after it
    // (and not inside it) is in front.
    const Vec2 middle{seen.left + seen.width / 2, seen.top + seen.height / 2};
    Object* hit = world.hitTest(middle);
    if (!hit || within(hit, &o) || within(&o, hit)) return "";
    std::unordered_map<const Object*, size_t> order;
    for (Object* root : world.drawOrder()) drawingSequence(root, order);
    const auto mine = order.find(&o), theirs = order.find(hit);
    if (mine != order.end() && theirs != order.end() && theirs->second > mine->second)
        return "'" + hit->name() + "' covers it";
    return "";
}

}  // namespace cin
