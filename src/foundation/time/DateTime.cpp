#include "foundation/time/DateTime.h"

#include "foundation/time/TimeUtils.h"
#include "host/core/DataNode.h"
#include "host/platform/Platform.h"

namespace {

using Corvantine::Time::TimeUtils::EPOCH;

constexpr std::int64_t TicksPerMicrosecond = 10;

} // namespace

DateTime DateTime::FromUtcTime(UtcTime time) {
    constexpr std::int64_t Limit = MaxTicks / TicksPerMicrosecond;
    const auto microseconds = std::clamp<std::int64_t>(time.time_since_epoch().count(), -Limit, Limit);
    return EPOCH + Duration::FromTicks(microseconds * TicksPerMicrosecond);
}

DateTime DateTime::DeviceNowUtc() {
    return FromUtcTime(Platform::Get().clock->NowUtc());
}

UtcTime DateTime::ToUtcTime() const {
    return UtcTime(UtcTime::duration(ticks_ / TicksPerMicrosecond - EPOCH.ticks() / TicksPerMicrosecond));
}

void ReadValue(DateTime&, const DataNode& data, ReadContext&) {
    data.Fail("a date cannot be written in content");
}
