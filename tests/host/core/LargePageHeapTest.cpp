#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/LargePageHeap.h"

namespace {

struct Block {
    std::byte* memory;
    std::size_t size;
};

// Every size class and its edges, the long lists that get chunks of their own, and more than one chunk's
// worth.
TEST(LargePageHeap, BlocksOfEverySizeAreAlignedAndNeverOverlap) {
    std::vector<std::size_t> sizes = {0,    1,    15,    16,    17,    1023,    1024,
                                      1025, 4096, 65535, 65536, 65537, 3u << 20};
    for (std::size_t size = 8; size <= 65536; size = size * 3 / 2) sizes.push_back(size);
    std::vector<Block> blocks;
    for (int round = 0; round < 40; ++round) {
        for (const std::size_t size : sizes) {
            auto* const memory = static_cast<std::byte*>(LargePageHeap::Allocate(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(memory) % 16, 0u) << size;
            std::memset(memory, round, size);
            blocks.push_back({memory, size});
        }
    }
    std::ranges::sort(blocks, {}, &Block::memory);
    for (std::size_t i = 1; i < blocks.size(); ++i)
        ASSERT_LE(blocks[i - 1].memory + blocks[i - 1].size, blocks[i].memory) << blocks[i - 1].size;
    for (const Block& block : blocks) LargePageHeap::Free(block.memory, block.size);
}

TEST(LargePageHeap, AFreedBlockServesTheNextOfItsSize) {
    void* const first = LargePageHeap::Allocate(200);
    LargePageHeap::Free(first, 200);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Under AddressSanitizer the common heap serves.";
#else
    // A size of the same step of 16 bytes takes the same block.
    void* const second = LargePageHeap::Allocate(193);
    EXPECT_EQ(second, first);
    LargePageHeap::Free(second, 193);
#endif
}

// Against a model: of the blocks of one size that are free, the lowest is handed out, whatever the order of
// the frees; with none free, a block that none of the others is. A size that no other test uses.
TEST(LargePageHeap, FreedBlocksComeBackLowestAddressFirst) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Under AddressSanitizer the common heap serves.";
#else
    constexpr std::size_t Size = 1000;
    std::vector<void*> used;
    std::set<void*, std::less<>> free;
    std::mt19937 random(7);
    const auto allocate = [&] {
        void* const memory = LargePageHeap::Allocate(Size);
        if (free.empty()) {
            EXPECT_EQ(std::ranges::count(used, memory), 0);
        } else {
            EXPECT_EQ(memory, *free.begin());
            free.erase(free.begin());
        }
        used.push_back(memory);
    };
    const auto release = [&] {
        std::swap(used[random() % used.size()], used.back());
        LargePageHeap::Free(used.back(), Size);
        free.insert(used.back());
        used.pop_back();
    };
    // A scene made, gone in a shuffled order and made again; then steady churn, and bursts either way.
    for (int i = 0; i < 300; ++i) allocate();
    while (!used.empty()) release();
    for (int i = 0; i < 300; ++i) allocate();
    for (int round = 0; round < 20000 && !HasFailure(); ++round) {
        const int burst = round % 500 == 0 ? 200 : 1;
        for (int i = 0; i < burst; ++i) random() % 2 == 0 && !used.empty() ? release() : allocate();
    }
    while (!used.empty()) release();
#endif
}

TEST(LargePageHeap, ContainersKeepTheirListsThere) {
    std::vector<int, LargePageAllocator<int>> numbers;
    for (int i = 0; i < 100000; ++i) numbers.push_back(i);
    EXPECT_EQ(numbers[99999], 99999);
    numbers.shrink_to_fit();
    numbers.clear();
    numbers.shrink_to_fit();
    EXPECT_EQ(numbers.capacity(), 0u);
}

} // namespace
