#pragma once

#include <cstdint>
#include <limits>
#include <unordered_set>

// Each pool lends ids that are unique among those on loan. A returned id is not lent again until the
// counter has come round to it. A pool that is used up throws `Exception`.

class IdPoolInt32 {
public:
    static constexpr int MAX_COUNT = std::numeric_limits<int>::max();

    /// The first id lent is `minValue` + 1.
    explicit IdPoolInt32(int minValue) : minValue_(minValue), nextId_(minValue) {}

    int BorrowId();

    /// Marks an id that is already in use elsewhere, such as one from a save.
    void RegisterId(int id) { borrowedIds_.insert(id); }

    void ReturnId(int id) { borrowedIds_.erase(id); }
    void Reset();

private:
    std::unordered_set<int> borrowedIds_;
    int minValue_;
    int nextId_;
};

/// Lends ids from 0 up, and at most `MAX_COUNT` - 1 at once: the attempt that reaches the limit fails and
/// leaves its id marked.
template <class Id>
class NarrowIdPool {
public:
    static constexpr int MAX_COUNT = std::numeric_limits<Id>::max() + 1;

    Id BorrowId();
    void ReturnId(Id id) { borrowedIds_.erase(id); }

protected:
    void AdvanceNextId();

    std::unordered_set<Id> borrowedIds_;
    Id nextId_ = 0;
};

class IdPoolUInt16 : public NarrowIdPool<std::uint16_t> {
public:
    using NarrowIdPool::BorrowId;

    /// Marks an id that is already in use elsewhere.
    void BorrowId(std::uint16_t id);
};

class IdPoolUInt8 : public NarrowIdPool<std::uint8_t> {};
