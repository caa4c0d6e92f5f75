/*
 * Checks the limits of date arithmetic, and a game clock whose reading stays fixed within a frame.
 * The date tests use extreme inputs and expect results to stop at the first or last tick. The
 * clock test moves a scripted clock by hand and follows when the reading catches up.
 */
#include "foundation/time/GameDateTime.h"
#include "foundation/time/TimeUtils.h"
#include "support/HostTest.h"

namespace Corvantine::Time {
namespace {

using namespace std::chrono_literals;
using TimeUtils::EPOCH;
using TimeUtils::GetMillisecondsSinceEpoch;

TEST(DateTime, CountsTicksFromYearOneAndMillisecondsTowardZero) {
    EXPECT_EQ(DateTime().ToUtcTime(), std::chrono::sys_days(1y / 1 / 1));
    // The last tick falls a fraction of a microsecond short of year 10000. The conversion drops
    // that fraction, so one whole microsecond lands exactly on it.
    EXPECT_EQ(DateTime(DateTime::MaxTicks).ToUtcTime() + 1us, std::chrono::sys_days(10000y / 1 / 1));
    EXPECT_EQ(GetMillisecondsSinceEpoch(DateTime::FromUtcTime(UtcTime(999'900us))), 999);
    // Half a millisecond before the epoch gives 0 and not -1, as rounding goes toward zero on both
    // sides.
    EXPECT_EQ(GetMillisecondsSinceEpoch(EPOCH.AddSeconds(-0.0005)), 0);
    EXPECT_EQ(GetMillisecondsSinceEpoch(EPOCH.AddSeconds(-1.5)), -1500);
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
    using Limits = std::numeric_limits<std::int64_t>;
    const DateTime first, last(DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromUtcTime(UtcTime::max()), last);
    EXPECT_EQ(DateTime::FromUtcTime(UtcTime::min()), first);
    EXPECT_EQ(last + Duration::FromMilliseconds(Limits::max()), last);
    // The smallest 64-bit number has no positive counterpart, so the subtraction cannot simply
    // negate it and add.
    EXPECT_EQ(EPOCH - Duration::FromTicks(Limits::min()), last);
    EXPECT_EQ(EPOCH.AddSeconds(-1e300), first);
    EXPECT_EQ(EPOCH.AddSeconds(std::nan("")), EPOCH);
}

using GameDateTimeTest = HostTest;

TEST_F(GameDateTimeTest, StandsStillWithinAFrameUnlessItIsInvalidatedOrOffset) {
    GameDateTime clock;
    const DateTime start = clock.NowUtc();
    EXPECT_EQ(start.ToUtcTime(), platform.clock->NowUtc());
    EXPECT_EQ(start.kind(), DateTimeKind::Utc);

    platform.scriptedClock().Advance(5);
    EXPECT_EQ(clock.NowUtc(), start);
    clock.Invalidate();
    EXPECT_EQ(clock.NowUtc(), start.AddSeconds(5));
    clock.SetTimeOffset(3600);
    // The offset takes effect at once, with no Invalidate: 5 + 3600 = 3605.
    EXPECT_EQ(clock.NowUtc(), start.AddSeconds(3605));
    RunFrames();
    // A new frame refreshes the reading by itself, which adds that frame's length.
    EXPECT_NEAR((clock.NowUtc() - start).seconds(), 3605 + FrameSeconds, 1e-5);
}

} // namespace
} // namespace Corvantine::Time
