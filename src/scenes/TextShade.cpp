// Sizing a shade to the text it lies under, from the labels' font sizes and alignment.
#include "scenes/TextShade.h"

#include <algorithm>
#include <limits>

#include "assets/Art.h"
#include "platform/build.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace cin {

namespace {

// A character of the game's sans face is about this many times its font size wide on average,
// a line this many times as tall; the shade reaches this far beyond the text, in font sizes.
constexpr float kCharWidth = 0.56f;
constexpr float kBoldCharWidth = 0.64f;
constexpr float kLineHeight = 1.25f;
constexpr float kMargin = 0.35f;
// Dark enough that white and amber text keep 4.5:1 over a white wallpaper.
constexpr Color kShade{0.07f, 0.04f, 0.14f, 0.8f};

struct Box {
    float x0 = std::numeric_limits<float>::max(), y0 = std::numeric_limits<float>::max();
    float x1 = std::numeric_limits<float>::lowest(), y1 = std::numeric_limits<float>::lowest();
    float margin = 0;
    bool empty() const { return x0 > x1; }
};

// Grows `box` by where the label `o` (at `offset` in the target's units) draws its text.
void addText(const Object* o, Vec2 offset, Box& box) {
    const Text* t = o->get<Text>();
    if (!t || t->text.empty() || !o->activeSelf()) return;
    const float fs = float(t->fontSize);
    float w = float(t->text.size()) * fs * (t->bold ? kBoldCharWidth : kCharWidth);
    if (o->rect.size.x > 0) w = std::min(w, o->rect.size.x);
    const float h = fs * kLineHeight;
    const float half = o->rect.size.x / 2;
    float x0 = offset.x - w / 2;
    if (t->align == TextAlign::Left) x0 = offset.x - half;
    if (t->align == TextAlign::Right) x0 = offset.x + half - w;
    box.x0 = std::min(box.x0, x0);
    box.x1 = std::max(box.x1, x0 + w);
    box.y0 = std::min(box.y0, offset.y - h / 2);
    box.y1 = std::max(box.y1, offset.y + h / 2);
    box.margin = std::max(box.margin, fs * kMargin);
}

}  // namespace

void TextShade::onUpdate() {
    Object* t = target.get();
    Object* shade = object();
    if (!t) return;
    if (shade->activeSelf() != t->activeSelf()) shade->setActive(t->activeSelf());
    Box box;
    addText(t, {0, 0}, box);
    for (const Object* c : t->children())
        addText(c, {c->rect.localPosition.x, c->rect.localPosition.y}, box);
    if (box.empty()) return;
    // Beside its target the shade takes the target's place and scale; inside it, its units.
    const bool inside = shade->parent() == t;
    const Vec3 scale = inside ? Vec3{1, 1, 1} : t->rect.localScale;
    const Vec3 origin = inside ? Vec3{} : t->rect.localPosition;
    const Vec3 at{origin.x + scale.x * (box.x0 + box.x1) / 2,
                  origin.y + scale.y * (box.y0 + box.y1) / 2, 0};
    const Vec2 size{box.x1 - box.x0 + 2 * box.margin, box.y1 - box.y0 + 2 * box.margin};
    if (shade->rect.localPosition == at && shade->rect.size == size &&
        shade->rect.localScale == scale)
        return;
    shade->rect.localPosition = at;
    shade->rect.size = size;
    shade->rect.localScale = scale;
}

Object* shadeUnder(Object* target) {
    Object* shade = build::picture(target->name() + " shade", target->parent(), {0, 0}, {},
                                   art::roundedRect(), kShade);
    shade->get<Image>()->raycastTarget = false;
    shade->setSiblingIndex(target->siblingIndex());
    shade->add<TextShade>()->target = target;
    return shade;
}

Object* shadeInside(Object* node) {
    Object* shade =
        build::picture(node->name() + " shade", node, {0, 0}, {}, art::roundedRect(), kShade);
    shade->get<Image>()->raycastTarget = false;
    shade->setSiblingIndex(0);
    shade->add<TextShade>()->target = node;
    return shade;
}

}  // namespace cin
