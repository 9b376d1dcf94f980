// Control events of one frame, applied before the per-frame calls.
#include "engine/UiDispatch.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "platform/behaviour.h"
#include "platform/ui.h"

namespace cin {

namespace {

// The control a press on `hit` selects: the nearest interactable control at or above it.
Object* selectableAt(Object* hit) {
    for (Object* o = hit; o; o = o->parent())
        if (auto* s = o->get<Selectable>(); s && s->interactable) return o;
    return nullptr;
}

Object* scrollViewAt(Object* hit) {
    for (Object* o = hit; o; o = o->parent())
        if (o->get<ScrollView>()) return o;
    return nullptr;
}

// Moves a scroll view's content by `dy` layout units, kept within the content's height.
void scrollBy(Object* view, float dy) {
    auto* sv = view->get<ScrollView>();
    Object* content = sv->content.get();
    if (!content) return;
    float range = std::max(0.0f, content->rect.size.y - view->rect.size.y);
    sv->offset = std::clamp(sv->offset + dy, 0.0f, range);
}

float scaleOf(Object* o) {
    // Pixels per layout unit along y for this object, from its screen transform.
    return std::hypot(o->screen.c, o->screen.d);
}

}  // namespace

void UiDispatch::reset() {
    treeStable_ = false;
    hovered_.clear();
    pressed_ = {};
    dragging_ = {};
}

void UiDispatch::enterEvents(Object* hit) {
    std::vector<ObjectRef> chain;
    for (Object* o = hit; o; o = o->parent()) chain.emplace_back(o);
    for (auto& ref : chain) {
        if (std::find(hovered_.begin(), hovered_.end(), ref) != hovered_.end()) continue;
        if (Object* o = ref.get())
            for (auto& c : o->components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->started())
                    b->onPointerEnter();
    }
    hovered_ = std::move(chain);
}

void UiDispatch::click(Object* control) {
    ui::press(control);
}

Object* ui::controlAt(Vec2 screenPx) {
    World* w = World::current();
    return w ? selectableAt(w->hitTest(screenPx)) : nullptr;
}

void ui::press(Object* control) {
    if (!control) return;
    // Handlers may ask which control was pressed, as they do after a click.
    ui::setSelected(control);
    if (auto* t = control->get<Toggle>()) {
        bool lockedOn = t->isOn() && t->group && !t->group->allowSwitchOff;
        if (!lockedOn) t->setIsOn(!t->isOn());
        return;
    }
    if (auto* b = control->get<Button>()) b->onClick.invoke();
}

void UiDispatch::dispatch(World& w) {
    const InputSnapshot& in = w.input();
    // A still pointer with no button change and no wheel cannot enter or press anything new.
    bool still = !in.pointerDown && !in.pointerUp && in.wheel == 0 && in.pointer == lastPointer_ &&
                 w.frameCount() > 1 && treeStable_;
    lastPointer_ = in.pointer;
    treeStable_ = true;
    if (still) return;
    Object* hit = w.hitTest(in.pointer);
    enterEvents(hit);

    if (in.wheel != 0)
        if (Object* view = scrollViewAt(hit))
            scrollBy(view, -in.wheel * view->get<ScrollView>()->wheelStep);

    if (in.pointerDown) {
        Object* sel = selectableAt(hit);
        w.setSelected(sel);
        pressed_ = sel;
        pressAt_ = in.pointer;
        lastY_ = in.pointer.y;
        dragMoved_ = false;
        dragging_ = scrollViewAt(hit);
    }
    if (in.pointerHeld && !in.pointerDown) {
        if (Object* view = dragging_.get()) {
            float s = scaleOf(view);
            if (std::abs(in.pointer.y - pressAt_.y) > 12) dragMoved_ = true;
            if (dragMoved_ && s > 0) scrollBy(view, (lastY_ - in.pointer.y) / s);
            if (dragMoved_) pressed_ = {};  // a drag that scrolls is not a click
        }
        lastY_ = in.pointer.y;
    }
    if (in.pointerUp) {
        Object* control = pressed_.get();
        if (control && selectableAt(hit) == control && control->activeInHierarchy()) click(control);
        pressed_ = {};
        dragging_ = {};
    }
}

}  // namespace cin
