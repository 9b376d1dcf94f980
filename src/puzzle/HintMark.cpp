// The hint's list entry is marked while its line shows, so the player sees which number it is.
#include "puzzle/HintMark.h"

#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {
constexpr float kBarAlpha = 0.35f;

cin::Color barColour(const cin::LineRenderer& line) {
    cin::Color c = line.material ? line.material->color : cin::Color{1, 1, 1, 1};
    c.a = kBarAlpha;
    return c;
}
}  // namespace

void HintMark::show(cin::Text* number, const cin::Ref<cin::LineRenderer>& line) {
    cin::LineRenderer* l = line.get();
    if (!number || !l) return;
    cin::Object* entry = number->object();
    // Behind the number: first in the list cell that holds it; on the number itself when the
    // number is the cell (a bar among the list's cells would take a cell of its own).
    cin::Object* parent = entry->parent();
    if (!parent || parent->get<cin::GridLayout>()) parent = entry;
    cin::Object* o = cin::scene::create(kName, parent);
    o->rect.stretch = true;
    o->setSiblingIndex(0);
    auto* bar = o->add<cin::Image>();
    bar->color = barColour(*l);
    bar->raycastTarget = false;
    auto* mark = o->add<HintMark>();
    mark->line_ = line;
    mark->bar_ = bar;
}

void HintMark::onUpdate() {
    cin::LineRenderer* l = line_.get();
    if (!l) {
        cin::scene::destroy(object());
        return;
    }
    // The hint colour cycles; the bar follows it.
    if (cin::Image* bar = bar_.get()) bar->color = barColour(*l);
}
