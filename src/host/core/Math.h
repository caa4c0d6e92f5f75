#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

// The world is flat and y points up. What is in front is decided by sorting orders, not by a third axis.
// GLM leaves `Vec2 v;` uninitialised: write `Vec2 v{}`.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

/// Cell (x, y) covers [x, x + 1) by [y, y + 1).
using Cell = glm::ivec2;

inline constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;
inline constexpr float RadiansToDegrees = 180 / std::numbers::pi_v<float>;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Does not clamp `t`, so that easings can overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Rounds to the nearest whole number, halves to the even one: 2.5 gives 2 and 3.5 gives 4.
float RoundHalfToEven(float value);

// These three saturate at the limits of int, and give 0 for NaN.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Straight (not premultiplied) sRGB, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle, from its lower-left to its upper-right corner.
struct Rect {
    Vec2 min{}, max{};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at that fraction of the way across and up.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }

    bool operator==(const Rect&) const = default;
};

/// A thickness on each side of a rectangle.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    Vec2 total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
    }

    bool operator==(const Insets&) const = default;
};

/// Scale, rotation and translation in one: where the two unit axes and the origin end up.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    /// Scales, then turns anticlockwise by `degrees`, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 TransformPoint(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Vec2 TransformVector(Vec2 v) const { return x * v.x + y * v.y; }

    /// The smallest rectangle around the transformed one.
    Rect TransformBounds(const Rect& rect) const;

    float determinant() const { return x.x * y.y - x.y * y.x; }

    /// A map that has collapsed (scale 0) has no inverse; it then gives one that sends every point to 0.
    Affine Inverse() const;

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {TransformVector(inner.x), TransformVector(inner.y), TransformPoint(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};
