#include <gmock/gmock.h>

#include "foundation/pools/IdPools.h"
#include "host/core/Exceptions.h"

namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(IdPools, SkipRegisteredIdsAndDoNotReuseReturnedOnesAtOnce) {
    IdPoolInt32 pool(0);
    EXPECT_EQ(pool.BorrowId(), 1);
    pool.RegisterId(2);
    pool.ReturnId(1);
    EXPECT_EQ(pool.BorrowId(), 3);
    pool.Reset();
    EXPECT_EQ(pool.BorrowId(), 1);
    EXPECT_EQ(pool.BorrowId(), 2);

    IdPoolUInt16 narrow;
    narrow.BorrowId(1);
    narrow.BorrowId(0);
    EXPECT_EQ(narrow.BorrowId(), 2);
}

TEST(IdPools, TheCounterWrapsToTheMinimum) {
    constexpr int Largest = std::numeric_limits<int>::max();
    IdPoolInt32 pool(Largest - 1);
    EXPECT_EQ(pool.BorrowId(), Largest);
    EXPECT_EQ(pool.BorrowId(), Largest - 1);
}

TEST(IdPools, ANarrowPoolLendsAllButOneId) {
    IdPoolUInt8 pool;
    for (int id = 0; id < 255; ++id) ASSERT_EQ(pool.BorrowId(), id);
    pool.ReturnId(7);
    EXPECT_EQ(pool.BorrowId(), 255);
    EXPECT_THAT(
        [&] { pool.BorrowId(); },
        ThrowsMessage<Exception>(StartsWith("IdPoolUInt8 has reached its maximum count '256' of ids")));
}

} // namespace
