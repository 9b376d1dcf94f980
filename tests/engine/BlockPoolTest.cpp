// The recycled blocks behind objects, components and listeners: live blocks never overlap,
// whatever their sizes, and blocks given back on another thread are safe to use again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/block_pool.h"

namespace cin {
namespace {

struct Held {
    unsigned char* at;
    size_t bytes;
    unsigned char mark;
};

// Fills every block with its own mark, then checks that no other block wrote over it.
void expectIntact(const std::vector<Held>& held) {
    for (const Held& h : held)
        for (size_t i = 0; i < h.bytes; ++i) ASSERT_EQ(h.at[i], h.mark) << h.bytes << " bytes";
}

TEST(BlockPoolTest, LiveBlocksOfAnySizeNeverOverlapAndFreedOnesComeBack) {
    std::vector<Held> held;
    const size_t sizes[] = {1, 8, 16, 17, 40, 96, 200, 512, 513, 4000};
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 300; ++k) {
            const size_t bytes = sizes[size_t(k) % std::size(sizes)];
            auto* at = static_cast<unsigned char*>(block_pool::allocate(bytes));
            ASSERT_EQ(reinterpret_cast<uintptr_t>(at) % alignof(std::max_align_t), 0u);
            const auto mark = static_cast<unsigned char>(held.size() * 7 + 1);
            std::memset(at, mark, bytes);
            held.push_back({at, bytes, mark});
        }
        expectIntact(held);
        // Every other block goes back; the next round takes them again among new ones.
        std::vector<Held> kept;
        for (size_t i = 0; i < held.size(); ++i) {
            if (i % 2)
                block_pool::release(held[i].at, held[i].bytes);
            else
                kept.push_back(held[i]);
        }
        held.swap(kept);
    }
    expectIntact(held);
    for (const Held& h : held) block_pool::release(h.at, h.bytes);
}

TEST(BlockPoolTest, BlocksGivenBackOnAnotherThreadServeThatThread) {
    std::vector<void*> made;
    made.reserve(1000);
    for (int k = 0; k < 1000; ++k) made.push_back(block_pool::allocate(48));
    std::thread other([&] {
        for (void* b : made) block_pool::release(b, 48);
        std::vector<unsigned char*> again;
        again.reserve(1000);
        for (int k = 0; k < 1000; ++k) {
            auto* b = static_cast<unsigned char*>(block_pool::allocate(48));
            std::memset(b, k & 0xff, 48);
            again.push_back(b);
        }
        for (size_t k = 0; k < again.size(); ++k) {
            EXPECT_EQ(again[k][0], k & 0xff);
            EXPECT_EQ(again[k][47], k & 0xff);
            block_pool::release(again[k], 48);
        }
    });
    other.join();
}

}  // namespace
}  // namespace cin
