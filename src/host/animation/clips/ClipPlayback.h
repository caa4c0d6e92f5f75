#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/animation/clips/AnimationClip.h"
#include "host/animation/clips/BoundTrack.h"
#include "host/core/BoundEvent.h"

/// A clip tied to the objects that it moves, and how far it has come.
///
/// Posing and events run game code. That code may seek or interrupt this playback, which cuts the step in
/// progress short; whoever calls a step keeps the playback alive until it returns.
class ClipPlayback {
public:
    /// Without a clip it moves nothing and ends at once. Throws `ContentException` when `root` lacks
    /// something that the clip names.
    ClipPlayback(const Ref<AnimationClip>& clip, SceneObject& root);

    /// In seconds.
    float length() const { return timeline_->length; }
    bool loop() const { return timeline_->loop; }

    /// Whole loops plus the fraction of the current one. It goes on past 1 after a clip has ended, and an
    /// event at the very end already sees at least 1.
    float normalizedTime() const;

    bool EndsWithin(float seconds) const { return !loop() && time_ + seconds >= length(); }

    /// Shows that moment at once, or fades to the clip over `fadeSeconds`. Earlier events are passed over.
    void Seek(float normalizedTime, float fadeSeconds = 0);

    /// Shows the new moment, then makes the calls that have come due.
    void Advance(float seconds);

    void Interrupt() { ++interruptions_; }

private:
    void Pose();
    void CallDueEvents();

    std::shared_ptr<const AnimationClip::Timeline> timeline_;
    std::vector<BoundTrack> tracks_;

    /// One for each of the timeline's events.
    std::vector<Binding> calls_;

    double time_ = 0;
    double fadeStart_ = 0;
    float fadeSeconds_ = 0;

    // The next event to come due, and the loop in which it will.
    std::size_t nextEvent_ = 0;
    double nextEventLoop_ = 0;
    std::uint32_t interruptions_ = 0;
};
