#include "host/core/LargePageHeap.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

#if !defined(__SANITIZE_ADDRESS__)

constexpr std::size_t ChunkSize = std::size_t{2} << 20;

// Sizes up to 1 KiB go in steps of 16 bytes, larger ones up to 64 KiB in steps of 4 KiB.
constexpr std::size_t SmallStep = 16, SmallLimit = 1024, LargeStep = 4096, LargeLimit = 65536;
constexpr std::size_t SmallClasses = SmallLimit / SmallStep, LargeClasses = LargeLimit / LargeStep;

constexpr std::size_t ClassOf(std::size_t size) {
    return size <= SmallLimit ? (size + SmallStep - 1) / SmallStep - 1
                              : SmallClasses + (size + LargeStep - 1) / LargeStep - 1;
}

constexpr std::size_t SizeOfClass(std::size_t sizeClass) {
    return sizeClass < SmallClasses ? (sizeClass + 1) * SmallStep
                                    : (sizeClass - SmallClasses + 1) * LargeStep;
}

struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t RoundedToChunks(std::size_t size) {
    return (size + ChunkSize - 1) / ChunkSize * ChunkSize;
}

/// Whole chunks of 2 MiB on a boundary of 2 MiB, which the system may back with large pages.
std::byte* MapChunks(std::size_t size) {
#if defined(__linux__)
    // A chunk more is mapped, so that an aligned stretch lies within; the rest goes back.
    const std::size_t mappedSize = size + ChunkSize;
    void* const mapped =
        mmap(nullptr, mappedSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* const start = static_cast<std::byte*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    std::byte* const chunk = start + ((ChunkSize - address % ChunkSize) % ChunkSize);
    if (chunk > start) munmap(start, static_cast<std::size_t>(chunk - start));
    std::byte* const end = chunk + size;
    if (end < start + mappedSize) munmap(end, static_cast<std::size_t>(start + mappedSize - end));
    // Only a hint: where large pages are off, the chunk is made of small ones.
    madvise(chunk, size, MADV_HUGEPAGE);
    return chunk;
#else
    return static_cast<std::byte*>(::operator new (size, std::align_val_t{4096}));
#endif
}

void UnmapChunks(void* memory, std::size_t size) noexcept {
#if defined(__linux__)
    munmap(memory, size);
#else
    ::operator delete (memory, size, std::align_val_t{4096});
#endif
}

class Heap {
public:
    void* Allocate(std::size_t size) {
        const std::size_t sizeClass = ClassOf(size);
        const std::lock_guard lock(mutex_);
        ++count_;
        if (FreeBlock* const block = free_[sizeClass]) {
            free_[sizeClass] = block->next;
            return block;
        }
        const std::size_t bytes = SizeOfClass(sizeClass);
        if (static_cast<std::size_t>(end_ - next_) < bytes) {
            next_ = MapChunks(ChunkSize);
            end_ = next_ + ChunkSize;
        }
        return std::exchange(next_, next_ + bytes);
    }

    void Free(void* memory, std::size_t size) noexcept {
        const std::size_t sizeClass = ClassOf(size);
        const std::lock_guard lock(mutex_);
        free_[sizeClass] = new (memory) FreeBlock{free_[sizeClass]};
    }

    void Count() {
        const std::lock_guard lock(mutex_);
        ++count_;
    }

    std::int64_t count() {
        const std::lock_guard lock(mutex_);
        return count_;
    }

private:
    std::mutex mutex_;
    std::array<FreeBlock*, SmallClasses + LargeClasses> free_{};
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::int64_t count_ = 0;
};

/// Never destroyed: objects freed after the end of main still come back to it.
Heap& TheHeap() {
    static Heap* const heap = new Heap;
    return *heap;
}

#endif

} // namespace

namespace LargePageHeap {

#if defined(__SANITIZE_ADDRESS__)

void* Allocate(std::size_t size) {
    return ::operator new(size);
}

void Free(void* memory, std::size_t size) noexcept {
    ::operator delete(memory, size);
}

std::int64_t allocationCount() {
    // The common heap counts these.
    return 0;
}

#else

void* Allocate(std::size_t size) {
    if (size <= LargeLimit) return TheHeap().Allocate(size == 0 ? 1 : size);
    // A long list has chunks of its own, which go back to the system with it.
    TheHeap().Count();
    return MapChunks(RoundedToChunks(size));
}

void Free(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (size <= LargeLimit) return TheHeap().Free(memory, size == 0 ? 1 : size);
    UnmapChunks(memory, RoundedToChunks(size));
}

std::int64_t allocationCount() {
    return TheHeap().count();
}

#endif

} // namespace LargePageHeap
