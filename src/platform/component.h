// The base of everything attached to an object: controls, renderers and behaviours.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cin {

class Object;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
    // From recycled blocks (platform/block_pool.h): a board makes thousands of components.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes) noexcept;

    Object* object() const { return object_; }
    // The Object::Kind bits of this component's class (which of the engine's own components it
    // is), so the layout, input and drawing passes need no casts.
    uint32_t kinds() const { return kinds_; }

  private:
    friend class Object;
    Object* object_ = nullptr;
    uint32_t kinds_ = 0;  // Object::Kind bits of this component's class
};

}  // namespace cin
