#pragma once

#include <optional>

#include "host/animation/clips/ClipTrack.h"
#include "host/core/Ref.h"

class Component;
class SceneObject;

/// A track tied to the property that it moves. It writes only what has changed since it last wrote, and
/// nothing once its object has gone.
class BoundTrack {
public:
    /// Throws `ContentException` when `root` lacks what the track names.
    BoundTrack(const ClipTrack& track, SceneObject& root);

    /// Forgets what it wrote, and notes the present value to fade from.
    void Restart();

    /// A `weight` below 1 mixes in the value noted at the restart. This may run game code.
    void Pose(float time, float weight);

private:
    bool isAlive() const { return track_->component ? bool(component_) : bool(object_); }
    Channels Read() const;
    void Write(const Channels& value);
    void Write(const ClipTrack::Key& key);

    const ClipTrack* track_;
    Ref<SceneObject> object_;
    Ref<Component> component_;
    void* field_ = nullptr;

    Channels fadeStart_{};
    std::optional<Channels> writtenValue_;
    const ClipTrack::Key* writtenKey_ = nullptr;
};
