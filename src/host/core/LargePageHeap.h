#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

/// Memory for the small objects that a frame reads all over a scene: objects, components, their lists, and
/// the blocks of tweens and routines. It comes in pages of 2 MiB where the system gives them, so that a frame
/// which touches a few bytes of thousands of objects needs few address translations; on a big scene those
/// cost as much as the reads themselves.
///
/// Any thread may use it. Freed memory goes back to a list for its size and is never given back to the
/// system. Under AddressSanitizer the common heap serves instead, so that every use after free is caught.
namespace LargePageHeap {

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
