// Screen objects: name, tag, active flag, parent and ordered children, a rectangle, components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/block_pool.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/types.h"

namespace cin {

class World;
class Image;
class Text;
class GridLayout;
class VerticalLayout;
class ScrollView;
class Mask;
class Canvas;
class LineRenderer;
class PillShape;

// The layout rectangle of an object, in layout units, relative to the centre of its parent.
// Y points up. With `stretch` the rectangle fills its parent (inset by `stretchInset`).
struct RectTransform {
    Vec2 size{100, 100};
    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    Vec3 localEuler{};  // degrees; only z turns a rectangle on the screen
    bool stretch = false;
    float stretchInset = 0;

    // z of the rotation quaternion for the local Euler angles (0 when not turned about depth).
    float rotationQuaternionZ() const;
};

// A 2-D affine map from an object's local layout space to screen pixels (y down).
struct ScreenTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx; y' = b x + d y + ty
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

class Object {
  public:
    // Children (and the screen's roots) in sibling order, from recycled blocks like objects.
    using ChildList = std::vector<Object*, block_pool::Allocator<Object*>>;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();
    // From recycled blocks (platform/block_pool.h): a board makes hundreds of objects.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes) noexcept;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }

    bool activeSelf() const { return active_; }
    // Active, and every ancestor active.
    bool activeInHierarchy() const;
    void setActive(bool on) {
        if (active_ == on) return;
        active_ = on;
        noteTreeChange();
    }

    Object* parent() const { return parent_; }
    // Moves under `p` (nullptr = a root of the screen), as its last child.
    void setParent(Object* p);
    // Live children in sibling order (objects being destroyed are left out).
    std::vector<Object*> children() const;
    Object* child(size_t index) const;
    size_t childCount() const;
    int siblingIndex() const;
    // Moves this object to position `index` among its siblings (clamped to the last place).
    void setSiblingIndex(int index);
    void setAsLastSibling();
    // First descendant (depth first, sibling order) with this name, or nullptr.
    Object* find(const std::string& name) const;

    RectTransform rect;
    ScreenTransform screen;  // computed by the layout pass; read by input and drawing

    // Position on the board's plane in world units (see World::layoutToWorld).
    Vec3 worldPosition() const;

    bool destroyed() const { return destroyed_; }
    bool persistent() const { return persistent_; }
    uint64_t serial() const { return serial_; }
    World& world() const { return *world_; }

    template <class T, class... Args>
    T* add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // What a class is made of is worked out once per class: a board adds thousands.
        static const ClassTraits traits = traitsOf(raw);
        attach(std::move(c), traits);
        return raw;
    }
    // The first component of type T (or derived from it), or nullptr.
    template <class T>
    T* get() const {
        constexpr uint32_t kind = kindOf<std::remove_cv_t<T>>();
        if constexpr (kind != 0) {
            // The engine's own components are known by their kind bits, without a cast.
            if ((kinds_ & kind) == 0) return nullptr;
            for (auto& c : components_)
                if (c->kinds_ & kind) return static_cast<T*>(c.get());
            return nullptr;
        } else {
            for (auto& c : components_)
                if (auto* p = dynamic_cast<T*>(c.get())) return p;
            return nullptr;
        }
    }
    // The first component of type T on this object or a descendant.
    template <class T>
    T* getInChildren() const {
        if (auto* p = get<T>()) return p;
        for (Object* ch : children())
            if (auto* p = ch->getInChildren<T>()) return p;
        return nullptr;
    }
    using ComponentList =
        std::vector<std::unique_ptr<Component>, block_pool::Allocator<std::unique_ptr<Component>>>;
    const ComponentList& components() const { return components_; }

    // Which kinds of component the object carries, so the layout and input passes can skip
    // objects without looking at each component.
    enum Kind : uint32_t {
        kImage = 1u << 0,
        kText = 1u << 1,
        kGrid = 1u << 2,
        kColumn = 1u << 3,
        kScroll = 1u << 4,
        kMask = 1u << 5,
        kCanvas = 1u << 6,
        kLine = 1u << 7,
        kPill = 1u << 8,
    };
    bool has(Kind k) const { return (kinds_ & k) != 0; }
    // The kind bit of one of the engine's component classes, 0 for any other class.
    template <class T>
    static constexpr uint32_t kindOf() {
        if constexpr (std::is_same_v<T, Image>) return kImage;
        if constexpr (std::is_same_v<T, Text>) return kText;
        if constexpr (std::is_same_v<T, GridLayout>) return kGrid;
        if constexpr (std::is_same_v<T, VerticalLayout>) return kColumn;
        if constexpr (std::is_same_v<T, ScrollView>) return kScroll;
        if constexpr (std::is_same_v<T, Mask>) return kMask;
        if constexpr (std::is_same_v<T, Canvas>) return kCanvas;
        if constexpr (std::is_same_v<T, LineRenderer>) return kLine;
        if constexpr (std::is_same_v<T, PillShape>) return kPill;
        return 0;
    }

  private:
    friend class World;
    friend class ObjectRef;
    Object(World* w, uint32_t slot, uint64_t serial) : world_(w), slot_(slot), serial_(serial) {}
    // What attaching needs to know of a component's class.
    struct ClassTraits {
        uint32_t kinds;
        bool behaviour;
    };
    static ClassTraits traitsOf(Component* c);
    void attach(std::unique_ptr<Component> c, ClassTraits traits);
    // Tells the world that the next layout pass is not a repeat of the last one.
    void noteTreeChange();

    World* world_;
    uint32_t slot_;
    uint64_t serial_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    uint32_t kinds_ = 0;
    Object* parent_ = nullptr;
    ChildList children_;
    ComponentList components_;
};

}  // namespace cin
