// Recycled memory blocks for the scene's objects, components and listeners: boards make thousands.
#pragma once

#include <cstddef>
#include <new>

// Under the address sanitizer every block comes from the heap, so a use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
#define CIN_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CIN_BLOCK_POOL_OFF 1
#endif
#endif

namespace cin::block_pool {

#ifdef CIN_BLOCK_POOL_OFF

inline void* allocate(std::size_t bytes) {
    return ::operator new(bytes);
}
inline void release(void* block, std::size_t) noexcept {
    if (block) ::operator delete(block);
}

#else

namespace detail {
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 512;  // blocks above this come from the heap
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
    FreeBlock* next;
};
struct ThreadLists {
    FreeBlock* free[kClasses] = {};
    char* carve = nullptr;  // the unused rest of this thread's newest slab
    std::size_t left = 0;
};
// One set of lists per thread, ready before any code runs (so no guard on every use).
extern constinit thread_local ThreadLists tLists;

constexpr std::size_t sizeClass(std::size_t bytes) {
    return (bytes + kGrain - 1) / kGrain - 1;
}
// A block carved from the thread's slab (a new slab when it is used up), or from the heap.
void* carve(std::size_t bytes);
}  // namespace detail

// A block of at least `bytes`: a recycled one of the same size class when there is one, so
// building a board costs no trip through malloc per tile. Larger blocks come from the heap.
// The recycled case is here, where the compiler sees it: boards take thousands of blocks.
inline void* allocate(std::size_t bytes) {
    if (bytes - 1 < detail::kLargest) {  // 0 wraps round and goes to carve()
        detail::ThreadLists& t = detail::tLists;
        const std::size_t c = detail::sizeClass(bytes);
        if (detail::FreeBlock* b = t.free[c]) {
            t.free[c] = b->next;
            return b;
        }
    }
    return detail::carve(bytes);
}

// Gives back a block from allocate(bytes); any thread may give back any thread's blocks.
inline void release(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes == 0 || bytes > detail::kLargest) {
        ::operator delete(block);
        return;
    }
    detail::ThreadLists& t = detail::tLists;
    auto* b = static_cast<detail::FreeBlock*>(block);
    const std::size_t c = detail::sizeClass(bytes);
    b->next = t.free[c];
    t.free[c] = b;
}

#endif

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
