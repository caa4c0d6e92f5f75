#pragma once

#include <cstdint>

#include "foundation/time/DateTime.h"

/// Times in the saved record: whole milliseconds since 1970-01-01 00:00.
namespace JsonSerializationUtils {

/// A local time is turned into UTC first.
std::int64_t WriteDateTime(DateTime time);
DateTime ReadDateTime(std::int64_t milliseconds);

// The same, counted on the local calendar.
std::int64_t WriteDateTimeAsLocalTime(DateTime time);
DateTime ReadDateTimeAsLocalTime(std::int64_t milliseconds);

} // namespace JsonSerializationUtils
