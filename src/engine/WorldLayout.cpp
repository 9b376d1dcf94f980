// The layout pass: stretch, grid and column layouts, scroll offsets and screen transforms;
// and the geometry built on it (hit testing, drawing order, world positions).
#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "platform/behaviour.h"
#include "platform/lines.h"
#include "platform/ui.h"

namespace cin {

namespace {

// Settles the size and place of each live rectangle and turns them into screen transforms.
// layout() gives each root a base transform centred on the screen, and layoutObject walks down
// from it: an object's size and its children's places come first, then its own transform, then the
// children. Local coordinates start at a rectangle's centre with y upwards, while pixels run
// downwards, so the base flips y. Hit tests and world conversions read the transforms and canvas
// scales that the last pass left.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

ScreenTransform compose(const ScreenTransform& p, const RectTransform& r) {
    ScreenTransform t;
    t.tx = p.a * r.localPosition.x + p.c * r.localPosition.y + p.tx;
    t.ty = p.b * r.localPosition.x + p.d * r.localPosition.y + p.ty;
    if (r.localEuler.z == 0) {
        // Nearly every rectangle is unturned: the same products without the terms that are
        // zero, and no trigonometry, on every layout pass.
        t.a = p.a * r.localScale.x;
        t.b = p.b * r.localScale.x;
        t.c = p.c * r.localScale.y;
        t.d = p.d * r.localScale.y;
        return t;
    }
    // The turned case scales first, then rotates, then applies the parent: m is rotation times
    // scale, and the parent's 2x2 part multiplies it from the left.
    const float th = r.localEuler.z * kDegToRad;
    const float cs = std::cos(th), sn = std::sin(th);
    const float m00 = cs * r.localScale.x, m01 = -sn * r.localScale.y;
    const float m10 = sn * r.localScale.x, m11 = cs * r.localScale.y;
    t.a = p.a * m00 + p.c * m10;
    t.c = p.a * m01 + p.c * m11;
    t.b = p.b * m00 + p.d * m10;
    t.d = p.b * m01 + p.d * m11;
    return t;
}

bool liveActive(const Object* o) {
    return o->activeSelf() && !o->destroyed();
}

// Both layouts take the object's own child list (every child, destroyed ones included): the
// layout pass runs twice a frame and must not copy lists.
void layoutGrid(Object* o, const Object::ChildList& children, GridLayout& g) {
    int n = 0;
    for (const Object* c : children)
        if (liveActive(c)) ++n;
    const float w = o->rect.size.x;
    int cols;
    if (g.constraint == GridLayout::Constraint::FixedColumnCount) {
        cols = std::max(1, g.constraintCount);
    } else {
        // n columns need n cells but only n - 1 gaps, so one spacing is added before dividing.
        // Width 320, padding 10, cell 90 and spacing 10 give 310 / 100, so 3 columns. The inner
        // max keeps the divisor from reaching zero.
        cols = std::max(1, int(std::floor((w - 2 * g.padding + g.spacing.x) /
                                          std::max(1.0f, g.cellSize.x + g.spacing.x))));
    }
    // With fewer children than columns the block is only as wide as its children, so centre and
    // right alignment act on what is really there.
    const int usedCols = std::max(1, std::min(cols, n));
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    const float blockW = usedCols * g.cellSize.x + (usedCols - 1) * g.spacing.x;
    const float blockH = rows == 0 ? 0 : rows * g.cellSize.y + (rows - 1) * g.spacing.y;
    // Must come before h is read: the vertical alignment below works from the fitted height.
    if (g.fitHeight) o->rect.size.y = blockH + 2 * g.padding;
    const float h = o->rect.size.y;

    // The alignment value counts row by row through a 3x3 table: 5 gives hAlign 2 and vAlign 1,
    // right and middle.
    const int a = int(g.childAlignment);
    const int hAlign = a % 3, vAlign = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float startX = hAlign == 0   ? -w / 2 + g.padding
                   : hAlign == 1 ? -blockW / 2
                                 : w / 2 - g.padding - blockW;
    float startY = vAlign == 0   ? h / 2 - g.padding
                   : vAlign == 1 ? blockH / 2
                                 : -h / 2 + g.padding + blockH;
    int i = 0;
    for (Object* c : children) {
        if (!liveActive(c)) continue;
        const int col = i % cols, row = i / cols;
        ++i;
        c->rect.size = g.cellSize;
        c->rect.localPosition.x = startX + col * (g.cellSize.x + g.spacing.x) + g.cellSize.x / 2;
        c->rect.localPosition.y = startY - row * (g.cellSize.y + g.spacing.y) - g.cellSize.y / 2;
    }
}

void layoutColumn(Object* o, const Object::ChildList& children, VerticalLayout& v) {
    float total = 0;
    int n = 0;
    for (const Object* c : children)
        if (liveActive(c)) {
            total += c->rect.size.y * c->rect.localScale.y;
            ++n;
        }
    if (n > 1) total += (n - 1) * v.spacing;
    if (v.fitHeight) o->rect.size.y = total + 2 * v.padding;
    float y = o->rect.size.y / 2 - v.padding;
    for (Object* c : children) {
        if (!liveActive(c)) continue;
        float ch = c->rect.size.y * c->rect.localScale.y;
        c->rect.localPosition.x = 0;
        c->rect.localPosition.y = y - ch / 2;
        y -= ch + v.spacing;
    }
}

}  // namespace

// The z part of a unit quaternion for a turn about z is the sine of half the angle: 90 degrees
// gives about 0.707.
float RectTransform::rotationQuaternionZ() const {
    return std::sin(localEuler.z * kDegToRad / 2);
}

float CanvasScaler::scaleFactorFor(float w, float h) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    if (fitInside) return std::min(w / referenceResolution.x, h / referenceResolution.y);
    // Blending in logarithms makes the mix a geometric one: width ratio 2 and height ratio 8 at
    // match 0.5 give 4, not 5. A match of 0 follows the width, 1 the height.
    float lw = std::log2(w / referenceResolution.x);
    float lh = std::log2(h / referenceResolution.y);
    return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

void World::setScreenSize(int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    if (w == screenW_ && h == screenH_) return;
    // The screen lays itself out again before anything is drawn at the new size. Behaviours
    // not started yet take the new size when they start.
    makeCurrent();
    // Iterates over a copy, since a hook may create behaviours and so grow the list. The destroyed
    // test is repeated in each loop because an earlier hook may have destroyed an object.
    std::vector<Behaviour*> snapshot = behaviours_;
    for (Behaviour* b : snapshot)
        if (b->started_ && !b->object()->destroyed_) b->beforeScreenResize();
    // The first hook still sees the old size, the second sees the new size with the old
    // rectangles, and the third sees finished rectangles. The last layout places whatever that
    // third hook changed.
    screenW_ = w;
    screenH_ = h;
    for (Behaviour* b : snapshot)
        if (b->started_ && !b->object()->destroyed_) b->onScreenResize();
    layout();
    for (Behaviour* b : snapshot)
        if (b->started_ && !b->object()->destroyed_) b->afterScreenResize();
    layout();
}

// Parent before child: stretching needs the parent's final size, and the grid, column and scroll
// steps write child positions that the recursion then composes. Hidden children are laid out too;
// only destroyed ones are skipped.
void World::layoutObject(Object* o, const ScreenTransform& parentTf, Vec2 parentSize) {
    if (o->rect.stretch) {
        o->rect.size = {parentSize.x - 2 * o->rect.stretchInset,
                        parentSize.y - 2 * o->rect.stretchInset};
    }
    if (o->has(Object::kGrid)) layoutGrid(o, o->children_, *o->get<GridLayout>());
    if (o->has(Object::kColumn)) layoutColumn(o, o->children_, *o->get<VerticalLayout>());
    if (o->has(Object::kScroll))
        if (auto* sv = o->get<ScrollView>(); Object* content = sv->content.get()) {
            // Offset 0 lines up the top edges and the full range the bottom edges. A view of 400
            // with content of 1000 has range 600 and moves the content from y -300 to 300. Shorter
            // content has range 0 and stays at the top.
            float range = std::max(0.0f, content->rect.size.y - o->rect.size.y);
            sv->offset = std::clamp(sv->offset, 0.0f, range);
            content->rect.localPosition.y =
                (o->rect.size.y - content->rect.size.y) / 2 + sv->offset;
        }
    o->screen = compose(parentTf, o->rect);
    for (Object* c : o->children_)
        if (!c->destroyed_) layoutObject(c, o->screen, o->rect.size);
}

void World::layout() {
    layoutStale_ = false;
    const float w = float(screenW_), h = float(screenH_);
    float worldScale = -1;
    for (Object* r : roots_) {
        if (r->destroyed_) continue;
        ScreenTransform base;
        if (auto* canvas = r->has(Object::kCanvas) ? r->get<Canvas>() : nullptr) {
            auto* scaler = r->get<CanvasScaler>();
            float s = scaler ? scaler->scaleFactorFor(w, h) : 1.0f;
            canvas->scaleFactor = s;
            worldScale = -1;
            // The canvas is sized in layout units, so that its size times the scale fills the
            // screen exactly.
            r->rect.size = {w / s, h / s};
            r->rect.localPosition = {};
            // A canvas root takes the base as its own transform without composing its local scale
            // or turn. On a 720 by 1280 screen at scale 1, the point (0, 100) lands on pixel (360,
            // 540).
            base = {s, 0, 0, -s, w / 2, h / 2};
            r->screen = base;
            for (Object* c : r->children_)
                if (!c->destroyed_) layoutObject(c, base, r->rect.size);
        } else {
            // World-space objects: world units map to the camera canvas, looked up again only
            // after a canvas has taken a new scale.
            if (worldScale < 0) worldScale = cameraScale() * kLayoutPerWorld;
            const float s = worldScale;
            base = {s, 0, 0, -s, w / 2, h / 2};
            r->screen = base;
            for (Object* c : r->children_)
                if (!c->destroyed_) layoutObject(c, base, r->rect.size);
        }
    }
}

// Prefers the first live canvas with a camera, then the first live canvas, then 1. The factor is
// the one stored by the last layout pass, not one worked out from the current screen size.
float World::cameraScale() const {
    Canvas* first = nullptr;
    for (Object* r : roots_) {
        if (r->destroyed_) continue;
        if (auto* c = r->get<Canvas>()) {
            if (c->camera) return c->scaleFactor;
            if (!first) first = c;
        }
    }
    return first ? first->scaleFactor : 1.0f;
}

// On a 720 by 1280 screen at camera scale 1, pixel (460, 540) becomes world (1, 1). worldToScreen
// is the inverse and ignores z.
Vec3 World::screenToWorld(Vec2 px) const {
    float s = cameraScale() * kLayoutPerWorld;
    return {(px.x - screenW_ / 2.0f) / s, (screenH_ / 2.0f - px.y) / s, 0};
}

Vec2 World::worldToScreen(Vec3 p) const {
    float s = cameraScale() * kLayoutPerWorld;
    return {screenW_ / 2.0f + p.x * s, screenH_ / 2.0f - p.y * s};
}

std::vector<Object*> World::drawOrder() const {
    std::vector<Object*> out;
    for (Object* r : roots_)
        if (!r->destroyed_ && r->activeSelf()) out.push_back(r);
    // The sort must be stable: roots with equal order keep their place in the root list. Roots
    // without a canvas count as order 0.
    std::stable_sort(out.begin(), out.end(), [](Object* a, Object* b) {
        auto* ca = a->get<Canvas>();
        auto* cb = b->get<Canvas>();
        return (ca ? ca->sortOrder : 0) < (cb ? cb->sortOrder : 0);
    });
    return out;
}

namespace {
bool inside(const Object* o, Vec2 px) {
    const ScreenTransform& t = o->screen;
    float det = t.a * t.d - t.b * t.c;
    // A rectangle scaled to nothing has no inverse transform, so it cannot be hit. Otherwise the
    // point is taken back to local units and compared with half the size, edges included.
    if (std::abs(det) < 1e-12f) return false;
    float dx = px.x - t.tx, dy = px.y - t.ty;
    float lx = (t.d * dx - t.c * dy) / det;
    float ly = (-t.b * dx + t.a * dy) / det;
    return std::abs(lx) <= o->rect.size.x / 2 && std::abs(ly) <= o->rect.size.y / 2;
}

bool isTarget(const Object* o) {
    if (o->has(Object::kImage))
        if (auto* i = o->get<Image>(); i && i->raycastTarget) return true;
    if (o->has(Object::kText))
        if (auto* t = o->get<Text>(); t && t->raycastTarget) return true;
    return false;
}
}  // namespace

// Searches front to back: later children lie over earlier ones, and children over their parent. A
// mask cuts off its whole subtree outside its rectangle; without one, a child reaching beyond its
// parent can still be hit.
Object* World::hitTestIn(Object* o, Vec2 px) const {
    if (o->destroyed_ || !o->activeSelf()) return nullptr;
    if (o->has(Object::kMask) && !inside(o, px)) return nullptr;
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
        if (Object* h = hitTestIn(*it, px)) return h;
    if (inside(o, px) && isTarget(o)) return o;  // the cheap geometric test first
    return nullptr;
}

Object* World::hitTest(Vec2 px) const {
    auto order = drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->get<Canvas>())
            if (Object* h = hitTestIn(*it, px)) return h;
    return nullptr;
}

}  // namespace cin
