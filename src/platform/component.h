// The base of everything attached to an object: controls, renderers and behaviours.
#pragma once

namespace cin {

class Object;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object* object() const { return object_; }

  private:
    friend class Object;
    Object* object_ = nullptr;
};

}  // namespace cin
