// The mark sits first in the entry's list cell, so the entry's text is drawn over it.
#include "puzzle/FoundMark.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/scene.h"

namespace {
// The pill is a little lighter than the line, so the ink reads on it.
constexpr float kPillAlpha = 0.5f;
constexpr float kInkShade = 0.42f;

cin::Object* cellOf(cin::Text* number) {
    cin::Object* entry = number->object();
    cin::Object* parent = entry->parent();
    // The number may be the cell itself (a mark among the list's cells would take a cell).
    return !parent || parent->get<cin::GridLayout>() ? entry : parent;
}
}  // namespace

void FoundMark::show(cin::Text* number, const cin::Material& line, int pattern) {
    if (!number || !line) return;
    cin::Object* cell = cellOf(number);
    for (cin::Object* c : cell->children())
        if (c->get<FoundMark>() && !c->destroyed()) return;
    cin::Object* o = cin::scene::create(kName, cell);
    o->setSiblingIndex(0);
    auto* pill = o->add<cin::PillShape>();
    pill->color = line->color;
    pill->color.a = kPillAlpha;
    pill->pattern = pattern;
    cin::Object* inkObject = cin::scene::create(kInkName, o);
    auto* ink = inkObject->add<cin::Text>();
    ink->text = number->text;
    ink->fontSize = number->fontSize;
    ink->bold = number->bold;
    ink->align = number->align;
    ink->color = {line->color.r * kInkShade, line->color.g * kInkShade, line->color.b * kInkShade,
                  1};
    auto* mark = o->add<FoundMark>();
    mark->number_ = number;
    mark->ink_ = ink;
    mark->fit();
}

void FoundMark::hide(cin::Text* number) {
    if (!number) return;
    for (cin::Object* c : cellOf(number)->children())
        if (c->get<FoundMark>() && !c->destroyed()) cin::scene::destroy(c);
}

void FoundMark::onUpdate() {
    fit();
}

void FoundMark::fit() {
    cin::Text* number = number_.get();
    cin::Text* ink = ink_.get();
    if (!number || !ink) return;
    // A pill round the digits, whatever shape the list's cells have; the ink lies exactly
    // under the entry's own text.
    const cin::Object* cell = object()->parent();
    const cin::Vec2 size = cell ? cell->rect.size : number->object()->rect.size;
    const float height = std::min(size.y - 4, float(number->fontSize) * 1.35f);
    object()->rect.size = {std::max(height, size.x - 8), std::max(0.0f, height)};
    object()->rect.localPosition = number->object()->rect.localPosition;
    ink->object()->rect.size = number->object()->rect.size;
    ink->text = number->text;
}
