/*
 * Lends ids by moving a counter past those in a set of ids on loan. The 32-bit pool advances
 * before it lends, the narrow ones afterwards, so their counter already rests on the next id to
 * lend.
 */
#include "foundation/pools/IdPools.h"

#include <fmt/format.h>

#include "host/core/Exceptions.h"

namespace {

[[noreturn]] void ThrowUsedUp(std::string_view pool, int limit) {
    throw Exception(
        fmt::format("{} has reached its maximum count '{}' of ids borrowed. Please return some ids before "
                    "borrowing again or choose a larger pool of ids.",
                    pool, limit));
}

} // namespace

int IdPoolInt32::BorrowId() {
    if (borrowedIds_.size() == MAX_COUNT) ThrowUsedUp("IdPoolInt32", MAX_COUNT);
    do {
        // Wraps by hand, because overflowing a signed int is undefined. After a wrap `minValue_`
        // itself can be lent.
        nextId_ = nextId_ == std::numeric_limits<int>::max() ? minValue_ : nextId_ + 1;
    } while (!borrowedIds_.insert(nextId_).second);
    return nextId_;
}

void IdPoolInt32::Reset() {
    nextId_ = minValue_;
    borrowedIds_.clear();
}

template <class Id>
Id NarrowIdPool<Id>::BorrowId() {
    const Id id = nextId_;
    borrowedIds_.insert(id);
    if (borrowedIds_.size() >= MAX_COUNT)
        ThrowUsedUp(fmt::format("IdPoolUInt{}", std::numeric_limits<Id>::digits), MAX_COUNT);
    AdvanceNextId();
    return id;
}

template <class Id>
void NarrowIdPool<Id>::AdvanceNextId() {
    do {
        // Unsigned arithmetic wraps by itself: 255 is followed by 0 in the 8-bit pool. The loop
        // ends only if some id is free.
        ++nextId_;
    } while (borrowedIds_.contains(nextId_));
}

template class NarrowIdPool<std::uint16_t>;
template class NarrowIdPool<std::uint8_t>;

void IdPoolUInt16::BorrowId(std::uint16_t id) {
    if (borrowedIds_.contains(id)) return;
    // The counter must leave an id that is taken here, since the other `BorrowId` lends `nextId_`
    // without looking it up.
    if (id == nextId_) AdvanceNextId();
    borrowedIds_.insert(id);
}
