// Weak references to objects and their components: absent once the object is destroyed.
#pragma once

#include <cstdint>

namespace cin {

class Object;

// A (slot, serial) handle into the world's object table. Serials are unique for the whole
// process, so a handle never names a later object that reuses the slot, even in another world.
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(
        Object* o);  // NOLINT(google-explicit-constructor): a reference is made from a pointer
    Object* get() const;
    explicit operator bool() const { return get() != nullptr; }
    Object* operator->() const { return get(); }
    Object& operator*() const { return *get(); }
    bool operator==(const ObjectRef& o) const { return slot_ == o.slot_ && serial_ == o.serial_; }

  private:
    uint32_t slot_ = 0;
    uint64_t serial_ = 0;
};

// A weak reference to a component of type T: absent once its object is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* p) : obj_(p ? objectOf(p) : nullptr), ptr_(p) {}  // NOLINT(google-explicit-constructor)
    T* get() const { return obj_.get() ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }

  private:
    template <class U>
    static Object* objectOf(U* p) {
        return p->object();
    }
    ObjectRef obj_;
    T* ptr_ = nullptr;
};

}  // namespace cin
