#include "host/scene/Transform.h"

#include "host/core/FrameTime.h"
#include "host/scene/SceneObject.h"

float Transform::rotation() const {
    return parent() ? parent()->rotation() + rotation_ : rotation_;
}

Vec2 Transform::worldScale() const {
    return parent() ? parent()->worldScale() * scale_ : scale_;
}

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(parent() ? parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(parent() ? degrees - parent()->rotation() : degrees);
}

void Transform::SetWorldPlacement(const Placement& placement) {
    SetPosition(placement.position);
    SetRotation(placement.rotation);
    const Vec2 scale = placement.scale;
    const Vec2 above = parent() ? parent()->worldScale() : Vec2(1);
    SetLocalScale({above.x != 0 ? scale.x / above.x : scale_.x, above.y != 0 ? scale.y / above.y : scale_.y});
}

void Transform::CopyFrom(const Transform& other) {
    anchor_ = other.anchor_;
    offset_ = other.offset_;
    rotation_ = other.rotation_;
    scale_ = other.scale_;
    Follow();
}

void Transform::Follow() {
    if (isStale_) return;
    const FrameTime* const time = FrameTime::TryGet();
    const auto frame = static_cast<std::uint16_t>(time ? time->frameCount() : 0);
    // Placed already in this frame, by its own move or by one above: a layout that places a parent and then
    // each of its children, or one thing moved many times. Marked stale instead, every further move in the
    // frame costs at most one walk over the branch, where placing it again would cost one for each move.
    if (placedFrame_ == frame) return MarkStale();
    Place(frame);
}

void Transform::Place(std::uint16_t frame) {
    placedFrame_ = frame;
    // A transform that is up to date has one above it that is too.
    const Affine local = Affine::From(localPosition(), rotation_, scale_);
    const Transform* const above = parent();
    localToWorld_ = above ? above->localToWorld_ * local : local;
    if (object_.isPlaceWatched_) object_.NotifyPlaceChanged();
    for (SceneObject* const child : object_.children()) {
        Transform& below = child->transform();
        if (!below.isStale_) below.Place(frame);
    }
}

void Transform::MarkStale() {
    if (isStale_) return;
    isStale_ = true;
    if (object_.isPlaceWatched_) object_.NotifyPlaceChanged();
    for (SceneObject* const child : object_.children()) child->transform().MarkStale();
}

void Transform::Refresh() const {
    const Affine local = Affine::From(localPosition(), rotation_, scale_);
    localToWorld_ = parent() ? parent()->localToWorld() * local : local;
    isStale_ = false;
}

const Transform* Transform::parent() const {
    const SceneObject* const parent = object_.parent();
    return parent ? &parent->transform() : nullptr;
}
