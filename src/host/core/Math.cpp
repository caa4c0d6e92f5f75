/*
 * Turns floats into ints through one saturating conversion, and builds, bounds and inverts flat
 * affine maps.
 */
#include "host/core/Math.h"

#include <limits>

namespace {

// The clamp runs in double because float cannot hold the largest int: 3e9 gives 2147483647, where
// a bare cast would be undefined.
int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

} // namespace

float RoundHalfToEven(float value) {
    // The IEEE remainder rounds its quotient to even whatever the current rounding mode is.
    return std::isfinite(value) ? value - std::remainder(value, 1.0f) : value;
}

int RoundToInt(float value) {
    return Saturate(RoundHalfToEven(value));
}

int FloorToInt(float value) {
    return Saturate(std::floor(value));
}

int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * DegreesToRadians);
    const float sin = std::sin(degrees * DegreesToRadians);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::TransformBounds(const Rect& rect) const {
    // Absolute values add up the reach of both axes, whichever way they point: a 2 by 1 rectangle
    // turned by 90 degrees gets the size (1, 2).
    const Vec2 size = glm::abs(x * rect.width()) + glm::abs(y * rect.height());
    return Rect::FromCenter(TransformPoint(rect.center()), size);
}

Affine Affine::Inverse() const {
    const float d = determinant();
    if (!std::isnormal(d)) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(y.y, -x.y) / d, Vec2(-y.x, x.x) / d, {0, 0}};
    // The old origin must land on 0, so the new one is its negated image under the inverted axes.
    inverse.origin = -inverse.TransformVector(origin);
    return inverse;
}
