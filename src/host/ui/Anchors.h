#pragma once

#include "host/core/Describe.h"
#include "host/core/Math.h"

/// Two points of a rectangle, as fractions of the way across and up. What is anchored to them stretches
/// along an axis on which they differ.
struct Anchors {
    Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};

    static Anchors At(Vec2 point) { return {point, point}; }
    static Anchors Stretch() { return {{0, 0}, {1, 1}}; }

    Vec2 center() const { return (min + max) * 0.5f; }

    bool operator==(const Anchors&) const = default;
};

/// A name (`TopLeft`, `Stretch`, `BottomEdge`), a point `[x, y]`, or `[left, bottom, right, top]`.
void ReadValue(Anchors& value, const DataNode& data, ReadContext& context);
