// Placing an object at its parent's edge every frame.
#include "scenes/EdgeAnchor.h"

#include "platform/object.h"

namespace cin {

void EdgeAnchor::onUpdate() {
    Object* o = object();
    Object* parent = o->parent();
    if (!parent) return;
    const float reach = (parent->rect.size.y - o->rect.size.y * o->rect.localScale.y) / 2 - inset;
    o->rect.localPosition.y = edge == Edge::Top ? reach : -reach;
}

}  // namespace cin
