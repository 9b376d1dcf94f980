// Recycled memory blocks for the scene's objects, components and listeners: boards make thousands.
#pragma once

#include <cstddef>
#include <new>

namespace cin::block_pool {

// A block of at least `bytes`: a recycled one of the same size class when there is one, so
// building a board costs no trip through malloc per tile. Larger blocks come from the heap.
void* allocate(std::size_t bytes);
// Gives back a block from allocate(bytes); any thread may give back any thread's blocks.
void release(void* block, std::size_t bytes) noexcept;

// A standard allocator over the pool, for the small vectors and shared listeners that every
// object and control carries.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)
    // The size of one element, whatever it is (for lists of objects, a pointer).
    static constexpr std::size_t kElement = sizeof(T);  // NOLINT(bugprone-sizeof-expression)
    T* allocate(std::size_t n) { return static_cast<T*>(block_pool::allocate(n * kElement)); }
    void deallocate(T* p, std::size_t n) noexcept { block_pool::release(p, n * kElement); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace cin::block_pool
