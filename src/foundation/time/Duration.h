#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

/// A signed length of time, in ticks of 100 ns. It never overflows: it stops at the length of the calendar,
/// years 1 to 9999, in either direction.
class Duration {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t MaxTicks = 3'652'059 * (86'400 * TicksPerSecond) - 1;

    constexpr Duration() = default;

    static constexpr Duration FromTicks(std::int64_t ticks) { return Duration(ticks); }
    static constexpr Duration FromMilliseconds(std::int64_t milliseconds) {
        constexpr std::int64_t Limit = MaxTicks / TicksPerMillisecond + 1;
        return Duration(std::clamp(milliseconds, -Limit, Limit) * TicksPerMillisecond);
    }

    /// To the nearest tick. NaN gives no time at all.
    static Duration FromSeconds(double seconds) { return Duration(TicksPerSecond) * seconds; }

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr double seconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }

    /// Truncated toward zero.
    constexpr std::int64_t wholeMilliseconds() const { return ticks_ / TicksPerMillisecond; }

    constexpr Duration operator-() const { return Duration(-ticks_); }
    constexpr Duration operator+(Duration other) const { return Duration(ticks_ + other.ticks_); }
    constexpr Duration operator-(Duration other) const { return Duration(ticks_ - other.ticks_); }
    Duration operator*(double factor) const;

    constexpr auto operator<=>(const Duration&) const = default;

private:
    constexpr explicit Duration(std::int64_t ticks) : ticks_(std::clamp(ticks, -MaxTicks, MaxTicks)) {}

    std::int64_t ticks_ = 0;
};
