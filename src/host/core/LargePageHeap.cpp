#include "host/core/LargePageHeap.h"

#include <array>
#include <atomic>
#include <mutex>
#include <new>
#include <utility>

namespace {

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

std::byte* ChunkFromCommonHeap() {
    return static_cast<std::byte*>(
        ::operator new (LargePageHeap::ChunkSize, std::align_val_t{LargePageHeap::ChunkSize}));
}

std::atomic<LargePageHeap::ChunkSource> chunkSource{&ChunkFromCommonHeap};

#if !defined(__SANITIZE_ADDRESS__)

struct FreeBlock {
    FreeBlock* next;
};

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
        // Blocks of every size come from one run, so that what is made together lies together.
        const std::size_t bytes = SizeOfClass(sizeClass);
        if (static_cast<std::size_t>(end_ - next_) < bytes) {
            next_ = chunkSource.load()();
            end_ = next_ + LargePageHeap::ChunkSize;
        }
        return std::exchange(next_, next_ + bytes);
    }

    void Free(void* memory, std::size_t size) noexcept {
        const std::size_t sizeClass = ClassOf(size);
        const std::lock_guard lock(mutex_);
        free_[sizeClass] = new (memory) FreeBlock{free_[sizeClass]};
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

void UseChunkSource(ChunkSource source) {
    chunkSource.store(source);
}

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
    if (size > LargeLimit) return ::operator new(size);
    return TheHeap().Allocate(size == 0 ? 1 : size);
}

void Free(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (size > LargeLimit) return ::operator delete(memory, size);
    TheHeap().Free(memory, size == 0 ? 1 : size);
}

std::int64_t allocationCount() {
    return TheHeap().count();
}

#endif

} // namespace LargePageHeap
