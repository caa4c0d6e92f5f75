#pragma once

#include <cstddef>
#include <cstdint>

/// Memory for the small objects that a frame reads all over a scene: objects, components, their lists,
/// routines' frames and the blocks of tweens and routines. It is carved from chunks of 2 MiB, which the
/// platform may back with large pages; then a frame that touches a few bytes of thousands of objects needs
/// few address translations, which on a big scene cost as much as the reads themselves.
///
/// Any thread may use it. A freed block goes back to those of its size, which are handed out again lowest
/// address first, and chunks are never given back.
/// Blocks above 64 KiB come from the common heap, as does everything under AddressSanitizer, so that every
/// use after free is still caught.
namespace LargePageHeap {

inline constexpr std::size_t ChunkSize = std::size_t{2} << 20;

/// Gives chunks of `ChunkSize` on a boundary of `ChunkSize`, or throws `std::bad_alloc`.
using ChunkSource = std::byte* (*)();

/// Until a platform gives a source, chunks come from the common heap.
void UseChunkSource(ChunkSource source);

void* Allocate(std::size_t size);
void Free(void* memory, std::size_t size) noexcept;

/// Allocations made so far, for the benchmarks that count a frame's allocations.
std::int64_t allocationCount();

} // namespace LargePageHeap

/// Gives a class's objects their memory from the large-page heap.
struct InLargePages {
    static void* operator new(std::size_t size) { return LargePageHeap::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept {
        LargePageHeap::Free(memory, size);
    }
};

/// For the containers that hold such objects' lists.
template <class T>
struct LargePageAllocator {
    using value_type = T;

    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    static_assert(alignof(T) <= 16, "the heap aligns to 16 bytes");

    T* allocate(std::size_t count) { return static_cast<T*>(LargePageHeap::Allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { LargePageHeap::Free(memory, count * sizeof(T)); }

    template <class U>
    bool operator==(const LargePageAllocator<U>&) const noexcept {
        return true;
    }
};
