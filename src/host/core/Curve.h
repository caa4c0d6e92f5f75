#pragma once

#include <span>
#include <vector>

/// A value over time: keys joined by cubic segments. Outside its keys it holds the nearest one's value.
///
/// Content gives a list of keys, each `[time, value]` (straight lines to its neighbours), `[time, value,
/// slope]` or `[time, value, slope in, slope out]`.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, inSlope = 0, outSlope = 0;
    };

    Curve() = default;

    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    static Curve Constant(float value);
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    /// A curve without keys is 0 everywhere.
    float Evaluate(float time) const;

    std::span<const Key> keys() const { return keys_; }
    bool isEmpty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Key> keys_;
};
