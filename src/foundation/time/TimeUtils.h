#pragma once

#include "foundation/time/DateTime.h"

namespace Corvantine::Time::TimeUtils {

/// 1970-01-01 00:00 UTC.
inline constexpr DateTime EPOCH(719'162 * (86'400 * Duration::TicksPerSecond), DateTimeKind::Utc);

/// Truncated toward zero. The date's kind is not looked at, so pass a UTC date.
constexpr std::int64_t GetMillisecondsSinceEpoch(DateTime date) {
    return (date - EPOCH).wholeMilliseconds();
}

} // namespace Corvantine::Time::TimeUtils
