#include "host/desktop/LargePages.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

#include "host/core/LargePageHeap.h"

namespace {

std::byte* MapChunk() {
    constexpr std::size_t size = LargePageHeap::ChunkSize;
    // Twice the size is mapped, so that an aligned chunk lies within; the rest goes back at once.
    void* const mapped = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* const start = static_cast<std::byte*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    std::byte* const chunk = start + (size - address % size) % size;
    if (chunk > start) munmap(start, static_cast<std::size_t>(chunk - start));
    std::byte* const end = chunk + size;
    if (end < start + 2 * size) munmap(end, static_cast<std::size_t>(start + 2 * size - end));
    // Only a hint: where the system has large pages off, the chunk is made of small ones.
    madvise(chunk, size, MADV_HUGEPAGE);
    return chunk;
}

} // namespace

void LargePages::Use() {
    LargePageHeap::UseChunkSource(&MapChunk);
}
