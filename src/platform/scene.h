// Screens and objects: loading screens, creating objects from templates, finding them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ref.h"

namespace cin {

// A template: builds a fresh object tree under `parent` and returns its root.
using Prefab = std::function<Object*(Object* parent)>;

namespace scene {

// Replaces the current screen at the next frame boundary. Persistent objects survive.
void load(int index);
void load(const std::string& name);
// Build index of the active screen (-1 before the first load).
int activeIndex();

// A new empty object under `parent` (nullptr = a root of the active screen).
Object* create(const std::string& name, Object* parent = nullptr);
// An instance of a template under `parent`.
Object* instantiate(const Prefab& prefab, Object* parent);
// Destroys the object and its descendants at the end of the frame; references to them read
// as absent at once.
void destroy(Object* o);
// Keeps the object (a root) alive across screen loads.
void keepAcrossLoads(Object* o);

// First live object with this tag, or nullptr; and all of them, in creation order.
Object* findWithTag(const std::string& tag);
std::vector<Object*> findAllWithTag(const std::string& tag);
// First live object with this name, or nullptr.
Object* findByName(const std::string& name);

// Live components of class T on objects of the loaded screens, in creation order.
std::vector<Component*> allComponents();
// The first live component, in creation order, for which `match(component, context)` holds.
Component* firstComponent(bool (*match)(Component*, const void*), const void* context);
template <class T>
std::vector<T*> findAll(bool activeOnly = false) {
    std::vector<T*> out;
    for (Component* c : allComponents())
        if (auto* t = dynamic_cast<T*>(c))
            if (!activeOnly || c->object()->activeInHierarchy()) out.push_back(t);
    return out;
}
template <class T>
T* findFirst(bool activeOnly = false) {
    // Without listing every component first: a board has thousands, and the one looked for
    // is usually made early.
    auto match = [](Component* c, const void* onlyActive) {
        return dynamic_cast<T*>(c) != nullptr &&
               (!*static_cast<const bool*>(onlyActive) || c->object()->activeInHierarchy());
    };
    return static_cast<T*>(firstComponent(match, &activeOnly));
}

// The class-wide single instance: `self` becomes `single` while no live instance holds it;
// otherwise `self` removes its own object. A reference to an instance whose screen has ended
// reads as absent, so the first instance of the next screen takes its place.
template <class T>
void keepSingle(Ref<T>& single, T* self) {
    if (!single)
        single = self;
    else
        destroy(self->object());
}

}  // namespace scene

namespace resources {
// Named templates, loaded by resource name (registered by the screen layouts).
void add(const std::string& name, Prefab prefab);
// The template of that name; an empty function when there is none.
Prefab load(const std::string& name);
}  // namespace resources

}  // namespace cin
