/*
 * Converts times to and from millisecond counts, one pair of functions by UTC and the other by the
 * local clock.
 */
#include "player/record/JsonSerializationUtils.h"

#include "foundation/time/TimeUtils.h"

namespace TimeUtils = Corvantine::Time::TimeUtils;

namespace JsonSerializationUtils {

std::int64_t WriteDateTime(DateTime time) {
    return TimeUtils::GetMillisecondsSinceEpoch(time.ToUtc());
}

DateTime ReadDateTime(std::int64_t milliseconds) {
    return TimeUtils::EPOCH + Duration::FromMilliseconds(milliseconds);
}

std::int64_t WriteDateTimeAsLocalTime(DateTime time) {
    return TimeUtils::GetMillisecondsSinceEpoch(time.ToLocal());
}

DateTime ReadDateTimeAsLocalTime(std::int64_t milliseconds) {
    // Relabels the ticks as local without shifting them, because the count was made from local
    // time: a saved 10:00 comes back as 10:00.
    return DateTime(ReadDateTime(milliseconds).ticks(), DateTimeKind::Local);
}

} // namespace JsonSerializationUtils
