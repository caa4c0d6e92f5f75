#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/LargePageHeap.h"
#include "host/desktop/LargePages.h"

namespace {

// Several chunks' worth, each block written whole: a chunk placed outside what was mapped would fault.
TEST(LargePages, ChunksHoldEveryBlockCutFromThem) {
    LargePages::Use();
    constexpr std::size_t size = 1000;
    std::vector<void*> blocks;
    for (std::size_t made = 0; made < 3 * LargePageHeap::ChunkSize; made += size) {
        blocks.push_back(LargePageHeap::Allocate(size));
        std::memset(blocks.back(), 0x5a, size);
    }
    for (void* const block : blocks) LargePageHeap::Free(block, size);
}

} // namespace
