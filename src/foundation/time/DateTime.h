#pragma once

#include "foundation/time/Duration.h"
#include "host/core/Describe.h"
#include "host/platform/Clock.h"

/// These numbers are stored in the preferences.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A date and time, in ticks of 100 ns since 0001-01-01 00:00. Whatever would fall outside the years 1 to
/// 9999 stops at that end, so no setting of the device's clock can overflow it. The kind is only a label:
/// comparing and subtracting look at the ticks alone.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = Duration::MaxTicks;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), kind_(kind) {}

    static DateTime FromUtcTime(UtcTime time);

    /// The device's clock at this very moment. Game rules ask `IGameDateTime` instead.
    static DateTime DeviceNowUtc();

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr DateTimeKind kind() const { return kind_; }

    /// The same reading for `<chrono>`'s calendar and for formatting, whatever the kind.
    UtcTime ToUtcTime() const;

    // Through the device's time zone. Each takes a date of no stated kind for one of the other kind.
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    DateTime AddSeconds(double seconds) const { return *this + Duration::FromSeconds(seconds); }

    constexpr DateTime operator+(Duration span) const { return DateTime(ticks_ + span.ticks(), kind_); }
    constexpr DateTime operator-(Duration span) const { return *this + -span; }
    constexpr Duration operator-(DateTime other) const { return Duration::FromTicks(ticks_ - other.ticks_); }

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

/// Lets a node have a date field. Content cannot set one.
void ReadValue(DateTime& value, const DataNode& data, ReadContext& context);
