// Size-classed free lists of blocks carved from large slabs, one set of lists per thread.
#include <mutex>
#include <new>
#include <vector>

#include "platform/block_pool.h"
#include "platform/component.h"
#include "platform/object.h"

namespace cin::block_pool {

#ifndef CIN_BLOCK_POOL_OFF

namespace {

constexpr std::size_t kSlabBytes = std::size_t{64} * 1024;

// Slabs are never handed back: their blocks may sit in any thread's lists. Keeping them here
// also keeps them reachable for the leak checker.
std::mutex g_slabsLock;
std::vector<void*>& slabs() {
    static auto* kept = new std::vector<void*>();
    return *kept;
}

}  // namespace

namespace detail {

constinit thread_local ThreadLists tLists;

void* carve(std::size_t bytes) {
    if (bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    ThreadLists& t = tLists;
    const std::size_t size = (sizeClass(bytes) + 1) * kGrain;
    if (t.left < size) {
        void* slab = ::operator new(kSlabBytes);
        {
            std::lock_guard lock(g_slabsLock);
            slabs().push_back(slab);
        }
        t.carve = static_cast<char*>(slab);
        t.left = kSlabBytes;
    }
    void* block = t.carve;
    t.carve += size;
    t.left -= size;
    return block;
}

}  // namespace detail

#endif

}  // namespace cin::block_pool

namespace cin {

void* Component::operator new(std::size_t bytes) {
    return block_pool::allocate(bytes);
}
void Component::operator delete(void* block, std::size_t bytes) noexcept {
    block_pool::release(block, bytes);
}
void* Object::operator new(std::size_t bytes) {
    return block_pool::allocate(bytes);
}
void Object::operator delete(void* block, std::size_t bytes) noexcept {
    block_pool::release(block, bytes);
}

}  // namespace cin
