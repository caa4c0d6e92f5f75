#pragma once

#include <glm/vec3.hpp>

#include "host/core/Math.h"

/// Angles are in degrees.
namespace MathUtils {

/// The shortest turn from `current` to `target`: above -180, and at most 180.
float DeltaAngle(float current, float target);

/// `t` wrapped into 0 to `length`.
float Repeat(float t, float length);

/// At least 0 and below 360.
float NormalizeAngle(float angle);

/// -1 is the last index. Throws `ArgumentOutOfRangeException` when there is no index to give.
int GetWrappedArrayIndex(int index, int length);

float SqrMagnitudeDifference(Vec2 a, Vec2 b);
float SqrMagnitudeDifference(glm::vec3 a, glm::vec3 b);

/// One step of a critically damped spring, which never passes its target. The caller keeps `velocity`
/// between steps; `smoothTime` is roughly the seconds that it takes to arrive.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime);

} // namespace MathUtils
