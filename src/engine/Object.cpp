// Screen objects: hierarchy, sibling order and attaching components.
#include "platform/object.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/World.h"
#include "platform/lines.h"
#include "platform/pill.h"
#include "platform/ui.h"

namespace cin {

// Keeps the object tree: an object sits in its parent's child list, or in the world's root list
// when it has no parent. Destroyed objects can remain in these lists, so lookups and counts skip
// them. Changes to the tree or to an object's components mark the world's layout as stale. On
// destruction, components go last to first, the reverse of the order they were attached in.
Object::~Object() {
    while (!components_.empty()) components_.pop_back();
}

// One inactive or destroyed ancestor is enough to make the whole branch below it inactive.
bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

// The casts are independent, so a component that derives from several of these classes gets the
// bit of each.
Object::ClassTraits Object::traitsOf(Component* c) {
    uint32_t kinds = 0;
    if (dynamic_cast<Image*>(c)) kinds |= kImage;
    if (dynamic_cast<Text*>(c)) kinds |= kText;
    if (dynamic_cast<GridLayout*>(c)) kinds |= kGrid;
    if (dynamic_cast<VerticalLayout*>(c)) kinds |= kColumn;
    if (dynamic_cast<ScrollView*>(c)) kinds |= kScroll;
    if (dynamic_cast<Mask*>(c)) kinds |= kMask;
    if (dynamic_cast<Canvas*>(c)) kinds |= kCanvas;
    if (dynamic_cast<LineRenderer*>(c)) kinds |= kLine;
    if (dynamic_cast<PillShape*>(c)) kinds |= kPill;
    return {kinds, dynamic_cast<Behaviour*>(c) != nullptr};
}

void Object::noteTreeChange() {
    world_->layoutStale_ = true;
}

// `traits` must describe the class of `c`: its behaviour flag alone decides the unchecked cast
// below. The component is linked to its object and stored before the world hears of it.
void Object::attach(std::unique_ptr<Component> c, ClassTraits traits) {
    noteTreeChange();
    c->object_ = this;
    c->kinds_ = traits.kinds;
    Component* raw = c.get();
    kinds_ |= traits.kinds;
    // Most objects carry a few components: one allocation instead of one per growth step.
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(c));
    if (traits.behaviour) world_->registerBehaviour(static_cast<Behaviour*>(raw));
}

// Appends the object as the last child of `p`, or as the last root when `p` is null; passing the
// current parent just moves it to the end. `p` must not be this object or one beneath it, or walks
// up the parents would never end.
void Object::setParent(Object* p) {
    auto& from = parent_ ? parent_->children_ : world_->roots_;
    std::erase(from, this);
    parent_ = p;
    (p ? p->children_ : world_->roots_).push_back(this);
    noteTreeChange();
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> out;
    out.reserve(children_.size());
    for (Object* c : children_)
        if (!c->destroyed_) out.push_back(c);
    return out;
}

Object* Object::child(size_t index) const {
    size_t i = 0;
    for (Object* c : children_) {
        if (c->destroyed_) continue;
        if (i++ == index) return c;
    }
    return nullptr;
}

size_t Object::childCount() const {
    return size_t(std::count_if(children_.begin(), children_.end(),
                                [](Object* c) { return !c->destroyed_; }));
}

// Counts only live siblings ahead of this object, so the result fits `child` and
// `setSiblingIndex`.
int Object::siblingIndex() const {
    const auto& sibs = parent_ ? parent_->children_ : world_->roots_;
    int i = 0;
    for (Object* s : sibs) {
        if (s == this) return i;
        if (!s->destroyed_) ++i;
    }
    return -1;
}

// The index is a place among the live siblings; destroyed ones move behind them in their old
// order. With A, B (destroyed), C and D, moving D to 1 gives A, D, C, B.
void Object::setSiblingIndex(int index) {
    auto& sibs = parent_ ? parent_->children_ : world_->roots_;
    ChildList live, dead;
    for (Object* s : sibs)
        if (s != this) (s->destroyed_ ? dead : live).push_back(s);
    // Out-of-range values land at the nearest end, which `setAsLastSibling` relies on.
    index = std::clamp(index, 0, int(live.size()));
    live.insert(live.begin() + index, this);
    live.insert(live.end(), dead.begin(), dead.end());
    sibs = std::move(live);
    noteTreeChange();
}

void Object::setAsLastSibling() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

// Searches depth first: everything below one child is tried before the next child, so a deep match
// can win over a later direct child. The object itself is not tested, and inactive ones are still
// found.
Object* Object::find(const std::string& name) const {
    for (Object* c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name) return c;
        if (Object* f = c->find(name)) return f;
    }
    return nullptr;
}

Vec3 Object::worldPosition() const {
    return world_->screenToWorld(screen.apply({0, 0}));
}

ObjectRef::ObjectRef(Object* o) {
    if (o) {
        slot_ = o->slot_;
        serial_ = o->serial_;
    }
}

// Looks the object up anew on each call, in whichever world is current, and gives null when there
// is none.
Object* ObjectRef::get() const {
    World* w = World::current();
    return w ? w->resolve(slot_, serial_) : nullptr;
}

}  // namespace cin
