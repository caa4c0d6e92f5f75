#pragma once

#include <cstdint>

#include "host/core/Math.h"

class SceneObject;

struct Placement {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// Where an object is: a position, a turn (degrees, anticlockwise) and a scale, relative to its parent.
///
/// The local position is the sum of an anchor and an offset. The anchor is zero unless the object is a UI
/// rectangle, which keeps it on a point of its parent; so such an object can be moved like any other and
/// still follows its parent's edges.
class Transform {
public:
    explicit Transform(SceneObject& object) : object_(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return object_; }

    Vec2 localPosition() const { return anchor_ + offset_; }
    float localRotation() const { return rotation_; }
    Vec2 localScale() const { return scale_; }
    void SetLocalPosition(Vec2 position) { SetOffset(position - anchor_); }
    void SetLocalRotation(float degrees) { Change(rotation_, degrees); }
    void SetLocalScale(Vec2 scale) { Change(scale_, scale); }

    Vec2 anchor() const { return anchor_; }
    Vec2 offset() const { return offset_; }
    void SetAnchor(Vec2 anchor) { Change(anchor_, anchor); }
    void SetOffset(Vec2 offset) { Change(offset_, offset); }

    // In the world. Under a parent that is both turned and unevenly scaled, only the position is exact.
    Vec2 position() const { return localToWorld().origin; }
    float rotation() const;
    Vec2 worldScale() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    Placement worldPlacement() const { return {position(), rotation(), worldScale()}; }
    void SetWorldPlacement(const Placement& placement);

    const Affine& localToWorld() const {
        if (isStale_) Refresh();
        return localToWorld_;
    }
    Vec2 TransformPoint(Vec2 local) const { return localToWorld().TransformPoint(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return localToWorld().Inverse().TransformPoint(world); }

    /// Takes another's local values.
    void CopyFrom(const Transform& other);

private:
    friend class SceneObject;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Follow();
    }

    /// After a change to the local values.
    void Follow();
    /// Brings this and the up-to-date transforms below it to their places.
    void Place(std::uint16_t frame);
    void MarkStale();
    void Refresh() const;
    const Transform* parent() const;

    mutable Affine localToWorld_;

    /// Everything below a stale transform is stale too. A transform that is up to date is kept so when it
    /// moves, and so are those below it: the move reads their lines anyway, and a draw that comes after it
    /// then finds its place ready, instead of walking up to the root again.
    mutable bool isStale_ = true;

    /// The frame count, cut short, when a move last placed this.
    std::uint16_t placedFrame_ = 0xffff;
    float rotation_ = 0;
    Vec2 anchor_{0, 0};
    Vec2 offset_{0, 0};
    Vec2 scale_{1, 1};
    SceneObject& object_;
};
