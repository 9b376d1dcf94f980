// Size-classed free lists of blocks carved from large slabs, one set of lists per thread.
#include <array>
#include <mutex>
#include <new>
#include <vector>

#include "platform/block_pool.h"
#include "platform/component.h"
#include "platform/object.h"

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

void* allocate(std::size_t bytes) {
    return ::operator new(bytes);
}

void release(void* block, std::size_t) noexcept {
    if (block) ::operator delete(block);
}

#else

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 512;  // blocks above this come from the heap
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kSlabBytes = std::size_t{64} * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Slabs are never handed back: their blocks may sit in any thread's lists. Keeping them here
// also keeps them reachable for the leak checker.
std::mutex g_slabsLock;
std::vector<void*>& slabs() {
    static auto* kept = new std::vector<void*>();
    return *kept;
}

struct ThreadLists {
    std::array<FreeBlock*, kClasses> free{};
    char* carve = nullptr;  // the unused rest of this thread's newest slab
    std::size_t left = 0;
};

ThreadLists& lists() {
    thread_local ThreadLists mine;
    return mine;
}

std::size_t sizeClass(std::size_t bytes) {
    return (bytes + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* allocate(std::size_t bytes) {
    if (bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    ThreadLists& t = lists();
    const std::size_t c = sizeClass(bytes);
    if (FreeBlock* b = t.free[c]) {
        t.free[c] = b->next;
        return b;
    }
    const std::size_t size = (c + 1) * kGrain;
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

void release(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes == 0 || bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    ThreadLists& t = lists();
    auto* b = static_cast<FreeBlock*>(block);
    const std::size_t c = sizeClass(bytes);
    b->next = t.free[c];
    t.free[c] = b;
}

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
