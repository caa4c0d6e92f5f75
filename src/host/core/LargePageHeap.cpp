#include "host/core/LargePageHeap.h"

#include <array>
#include <atomic>
#include <functional>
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

/// The free blocks of one size form a pairing heap with the lowest address on top. A scene made after another
/// has gone then takes the blocks in the order of their addresses, as a fresh run would hand them out, and
/// lies in memory in the order it was made, whatever order the last one went in. The block freed last, handed
/// out first, would lay it out in the reverse of that order instead, each size out of step with the others,
/// and a frame that visits the scene's objects in order would jump about in memory.
struct FreeBlock {
    FreeBlock* child = nullptr;
    FreeBlock* sibling = nullptr;
};

bool IsBelow(const FreeBlock* a, const FreeBlock* b) {
    return std::less<const FreeBlock*>{}(a, b);
}

/// Two heaps, each without siblings, as one.
FreeBlock* Meld(FreeBlock* a, FreeBlock* b) {
    if (!a) return b;
    if (!b) return a;
    if (IsBelow(b, a)) std::swap(a, b);
    b->sibling = a->child;
    a->child = b;
    return a;
}

FreeBlock* TakeLowest(FreeBlock*& root) {
    FreeBlock* const lowest = root;
    // The children melded in pairs from the first, then the pairs from the last, which keeps the heap
    // shallow over many takes.
    FreeBlock* pairs = nullptr;
    for (FreeBlock* child = lowest->child; child;) {
        FreeBlock* const first = child;
        FreeBlock* const second = first->sibling;
        child = second ? second->sibling : nullptr;
        first->sibling = nullptr;
        if (second) second->sibling = nullptr;
        FreeBlock* const pair = Meld(first, second);
        pair->sibling = pairs;
        pairs = pair;
    }
    root = nullptr;
    while (pairs) {
        FreeBlock* const next = std::exchange(pairs->sibling, nullptr);
        root = Meld(pairs, root);
        pairs = next;
    }
    return lowest;
}

class Heap {
public:
    void* Allocate(std::size_t size) {
        const std::size_t sizeClass = ClassOf(size);
        const std::lock_guard lock(mutex_);
        ++count_;
        if (free_[sizeClass]) return TakeLowest(free_[sizeClass]);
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
        free_[sizeClass] = Meld(free_[sizeClass], new (memory) FreeBlock);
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
