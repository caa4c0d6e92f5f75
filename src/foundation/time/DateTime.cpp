/*
 * Converts between the platform's microsecond clock, which counts from 1970, and dates in ticks
 * counted from the year 1, and between UTC and the device's local time.
 */
#include "foundation/time/DateTime.h"

#include "foundation/time/TimeUtils.h"
#include "host/core/DataNode.h"
#include "host/platform/Device.h"
#include "host/platform/Platform.h"

namespace {

using Corvantine::Time::TimeUtils::EPOCH;

constexpr std::int64_t TicksPerMicrosecond = 10;

Duration UtcOffset() {
    return Duration::FromSeconds(60.0 * Platform::Get().device->facts().utcOffsetMinutes);
}

} // namespace

DateTime DateTime::FromUtcTime(UtcTime time) {
    // The clamp comes before the multiplication, which could otherwise overflow 64 bits. Adding to
    // `EPOCH` then clamps once more, to the calendar.
    constexpr std::int64_t Limit = MaxTicks / TicksPerMicrosecond;
    const auto microseconds = std::clamp<std::int64_t>(time.time_since_epoch().count(), -Limit, Limit);
    return EPOCH + Duration::FromTicks(microseconds * TicksPerMicrosecond);
}

DateTime DateTime::DeviceNowUtc() {
    return FromUtcTime(Platform::Get().clock->NowUtc());
}

DateTime DateTime::ToUtc() const {
    // An offset of 120 minutes is 7200 seconds, taken off here and added in `ToLocal`.
    return kind_ == DateTimeKind::Utc ? *this : DateTime(ticks_ - UtcOffset().ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
    return kind_ == DateTimeKind::Local ? *this : DateTime(ticks_ + UtcOffset().ticks(), DateTimeKind::Local);
}

UtcTime DateTime::ToUtcTime() const {
    // Ticks below a microsecond are dropped: 15 ticks past the epoch give 1 microsecond.
    return UtcTime(UtcTime::duration(ticks_ / TicksPerMicrosecond - EPOCH.ticks() / TicksPerMicrosecond));
}

void ReadValue(DateTime&, const DataNode& data, ReadContext&) {
    data.Fail("a date cannot be written in content");
}
