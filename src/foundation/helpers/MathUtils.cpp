/*
 * Wraps angles and indexes into their ranges and moves values smoothly towards a target. The angle
 * version of the spring rests on `DeltaAngle`, which rests on `Repeat`. Nothing is kept here
 * between calls: the spring's state is the caller's `velocity`.
 */
#include "foundation/helpers/MathUtils.h"

#include "host/core/Exceptions.h"

namespace MathUtils {
namespace {

constexpr float FullTurn = 360;
constexpr float ShortestSmoothTime = 0.0001f;

} // namespace

float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 is over half a turn and becomes -20.
    const float delta = Repeat(target - current, FullTurn);
    return delta > FullTurn / 2 ? delta - FullTurn : delta;
}

float Repeat(float t, float length) {
    // Rounding down lifts negative values: -30 in 360 gives 330. The clamp holds rounding errors
    // within the range.
    return glm::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float NormalizeAngle(float angle) {
    const float remainder = std::fmod(angle, FullTurn);
    // A tiny negative angle plus a turn rounds to a whole turn, hence the second remainder.
    return remainder < 0 ? std::fmod(remainder + FullTurn, FullTurn) : remainder;
}

int GetWrappedArrayIndex(int index, int length) {
    if (length <= 0) throw ArgumentOutOfRangeException("An empty array has no index.");
    // The remainder takes the sign of `index`: -7 in a length of 5 leaves -2, which becomes 3.
    const int remainder = index % length;
    return remainder < 0 ? remainder + length : remainder;
}

float SqrMagnitudeDifference(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}

float SqrMagnitudeDifference(glm::vec3 a, glm::vec3 b) {
    return glm::dot(a - b, a - b);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps the division below finite for a smooth time of 0.
    smoothTime = std::max(smoothTime, ShortestSmoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); // Close to exp(-x).
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the gap limits the speed, since the spring then pulls towards a nearer point.
    const float change = glm::clamp(current - target, -maxChange, maxChange);
    const float drift = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * drift) * decay;

    const float result = (current - change) + (change + drift) * decay;
    const bool hasPassed = (target > current && result > target) || (target < current && result < target);
    if (!hasPassed) return result;
    // Leftover speed would carry the next step past the target.
    velocity = 0;
    return target;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // Restates the target as the nearest equivalent angle, so 350 to 10 heads for 370. The result
    // is not wrapped.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed,
                      deltaTime);
}

} // namespace MathUtils
