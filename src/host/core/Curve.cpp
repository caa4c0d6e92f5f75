/*
 * Builds curves from keys and evaluates them by cubic Hermite interpolation between the two keys
 * around a time.
 */
#include "host/core/Curve.h"

#include <algorithm>

Curve Curve::Constant(float value) {
    return Curve({Key{0, value}});
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = toTime > fromTime ? (toValue - fromValue) / (toTime - fromTime) : 0;
    return Curve({Key{fromTime, fromValue, slope, slope}, Key{toTime, toValue, slope, slope}});
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return Curve({Key{fromTime, fromValue}, Key{toTime, toValue}});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key strictly later than `time`, so `span` below is above zero even when keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // For a line from (0, 0) to (2, 4), both slopes are 2; time 0.5 gives t = 0.25 and 0.625 +
    // 0.375 = 1.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * u * (from.outSlope * u - next->inSlope * t);
}
