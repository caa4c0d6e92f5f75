#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "host/core/LargePageHeap.h"

/// Makes objects of one class in blocks of `BlockSize`, so that those made one after another lie side by side
/// in memory, and a pass over them reads few cache lines. The place of one that is freed goes to the next.
///
/// Every object must be freed, by its `Owned` handle, before the pool goes.
template <class T, std::size_t BlockSize = 64>
class Pool {
public:
    class Deleter {
    public:
        Deleter() = default;
        explicit Deleter(Pool& pool) : pool_(&pool) {}
        void operator()(T* object) const { pool_->Free(object); }

    private:
        Pool* pool_ = nullptr;
    };
    using Owned = std::unique_ptr<T, Deleter>;

    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    template <class... Arguments>
    Owned Make(Arguments&&... arguments) {
        Slot* const slot = Take();
        try {
            return Owned(new (slot->bytes) T(std::forward<Arguments>(arguments)...), Deleter(*this));
        } catch (...) {
            Give(slot);
            throw;
        }
    }

private:
    union Slot {
        Slot* next;
        alignas(T) std::byte bytes[sizeof(T)];
    };

    struct BlockDeleter {
        void operator()(Slot* block) const noexcept { LargePageHeap::Free(block, sizeof(Slot) * BlockSize); }
    };

    Slot* Take() {
        static_assert(alignof(Slot) <= 16, "the large-page heap aligns to 16 bytes");
        if (Slot* const slot = free_) {
            free_ = slot->next;
            return slot;
        }
        if (used_ == BlockSize) {
            blocks_.emplace_back(static_cast<Slot*>(LargePageHeap::Allocate(sizeof(Slot) * BlockSize)));
            used_ = 0;
        }
        return &blocks_.back()[used_++];
    }

    void Give(Slot* slot) {
        slot->next = free_;
        free_ = slot;
    }

    void Free(T* object) {
        // The destructor may make another, which must not be given this place while it is still in use.
        object->~T();
        Give(reinterpret_cast<Slot*>(object));
    }

    std::vector<std::unique_ptr<Slot[], BlockDeleter>> blocks_;
    std::size_t used_ = BlockSize;

    /// The places given back, each holding the next.
    Slot* free_ = nullptr;
};
