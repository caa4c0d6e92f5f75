/*
 * Moves one scene property along a track's keys. The constructor resolves the object, component
 * and field once, Restart() notes the value to fade from, and Pose() samples the track and passes
 * the result to one of two Write() overloads: blended channels for gliding tracks, whole keys for
 * the others. The track is held by pointer, so whatever owns it must outlive the binding.
 */
#include "host/animation/clips/BoundTrack.h"

#include <fmt/format.h>

#include "host/core/TypeRegistry.h"
#include "host/scene/TemplateBuilder.h"

using Property = ClipTrack::Property;

BoundTrack::BoundTrack(const ClipTrack& track, SceneObject& root)
    : track_(&track), object_(&RequireObject(root, track.object.text, track.object)) {
    // Position, rotation, scale and active belong to the object itself, so component_ and field_
    // stay null and isAlive() tests the object instead.
    if (!track.component) return;
    component_ = object_->GetComponent(*track.component);
    if (!component_)
        track.object.Fail(
            fmt::format("the object \"{}\" has no {}", object_->name(), track.component->name()));
    field_ = track.field->In(InstanceOf(*component_).As(*track.component));
}

// Without the reset, seeking back to a value already written would skip the write, even if game
// code had changed the property since.
void BoundTrack::Restart() {
    writtenValue_.reset();
    writtenKey_ = nullptr;
    if (track_->glide && isAlive()) fadeStart_ = Read();
}

void BoundTrack::Pose(float time, float weight) {
    if (!isAlive()) return;
    if (track_->glide) {
        const Channels sample = track_->Sample(time);
        const Channels value = weight < 1 ? Lerp(fadeStart_, sample, weight) : sample;
        // Recorded before the write, so that game code which restarts this track from inside
        // Write() does not have its reset undone afterwards.
        if (std::exchange(writtenValue_, value) != value) Write(value);
    } else {
        const ClipTrack::Key& key = track_->KeyAt(time);
        // Keys are compared by address, not by value. The weight plays no part, since such a track
        // cannot be mixed.
        if (std::exchange(writtenKey_, &key) != &key) Write(key);
    }
}

Channels BoundTrack::Read() const {
    const Transform& transform = object_->transform();
    switch (track_->property) {
        case Property::Position: return ToChannels(transform.offset());
        case Property::Rotation: return ToChannels(transform.localRotation());
        case Property::Scale: return ToChannels(transform.localScale());
        default: return track_->glide->get(field_);
    }
}

void BoundTrack::Write(const Channels& value) {
    Transform& transform = object_->transform();
    switch (track_->property) {
        case Property::Position: return transform.SetOffset(FromChannels<Vec2>(value));
        case Property::Rotation: return transform.SetLocalRotation(FromChannels<float>(value));
        case Property::Scale: return transform.SetLocalScale(FromChannels<Vec2>(value));
        default: track_->glide->set(field_, value); component_->OnFieldsChanged();
    }
}

void BoundTrack::Write(const ClipTrack::Key& key) {
    const void* const value = key.value.get();
    switch (track_->property) {
        case Property::Active: return object_->SetActive(*static_cast<const bool*>(value));
        case Property::Enabled: return component_->SetEnabled(*static_cast<const bool*>(value));
        default: track_->type->Clone(field_, value, CloneMap()); component_->OnFieldsChanged();
    }
}
