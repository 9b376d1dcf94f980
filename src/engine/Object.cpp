// Screen objects: hierarchy, sibling order and attaching components.
#include "platform/object.h"

#include <algorithm>
#include <limits>

#include "engine/World.h"
#include "platform/lines.h"
#include "platform/ui.h"

namespace cin {

Object::~Object() {
    while (!components_.empty()) components_.pop_back();
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

void Object::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component* raw = c.get();
    if (dynamic_cast<Image*>(raw)) kinds_ |= kImage;
    if (dynamic_cast<Text*>(raw)) kinds_ |= kText;
    if (dynamic_cast<GridLayout*>(raw)) kinds_ |= kGrid;
    if (dynamic_cast<VerticalLayout*>(raw)) kinds_ |= kColumn;
    if (dynamic_cast<ScrollView*>(raw)) kinds_ |= kScroll;
    if (dynamic_cast<Mask*>(raw)) kinds_ |= kMask;
    if (dynamic_cast<Canvas*>(raw)) kinds_ |= kCanvas;
    if (dynamic_cast<LineRenderer*>(raw)) kinds_ |= kLine;
    components_.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) world_->registerBehaviour(b);
}

void Object::setParent(Object* p) {
    auto& from = parent_ ? parent_->children_ : world_->roots_;
    std::erase(from, this);
    parent_ = p;
    (p ? p->children_ : world_->roots_).push_back(this);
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

int Object::siblingIndex() const {
    const auto& sibs = parent_ ? parent_->children_ : world_->roots_;
    int i = 0;
    for (Object* s : sibs) {
        if (s == this) return i;
        if (!s->destroyed_) ++i;
    }
    return -1;
}

void Object::setSiblingIndex(int index) {
    auto& sibs = parent_ ? parent_->children_ : world_->roots_;
    std::vector<Object*> live, dead;
    for (Object* s : sibs)
        if (s != this) (s->destroyed_ ? dead : live).push_back(s);
    index = std::clamp(index, 0, int(live.size()));
    live.insert(live.begin() + index, this);
    live.insert(live.end(), dead.begin(), dead.end());
    sibs = std::move(live);
}

void Object::setAsLastSibling() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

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

Object* ObjectRef::get() const {
    World* w = World::current();
    return w ? w->resolve(slot_, serial_) : nullptr;
}

}  // namespace cin
