/*
 * Runs a clip's clock, poses its tracks and calls its events. Seek() sets the clock and the next
 * event, then poses; Advance() moves the clock, poses, and calls what has come due. Both can run
 * game code, so Interrupt() bumps a counter that a running step compares with the value it began
 * with, stopping once they differ.
 */
#include "host/animation/clips/ClipPlayback.h"

#include <fmt/format.h>

#include "host/core/Log.h"
#include "host/scene/TemplateBuilder.h"

ClipPlayback::ClipPlayback(const Ref<AnimationClip>& clip, SceneObject& root)
    : timeline_(clip ? clip->timeline() : std::make_shared<const AnimationClip::Timeline>()) {
    for (const ClipTrack& track : timeline_->tracks) tracks_.emplace_back(track, root);
    for (const ClipEvent& event : timeline_->events) {
        calls_.push_back(
            RequireObject(root, event.target.AsText(), event.target).RequireOperation(event.call));
        if (calls_.back().takesArgument() && !event.argument)
            event.call.Fail(fmt::format("{} takes an argument; add \"with\"", event.call.text));
    }
}

float ClipPlayback::normalizedTime() const {
    if (length() <= 0) return 1;
    const auto played = static_cast<float>(time_ / length());
    // Rounding up to 1 would let a state be left before the events at its end.
    return time_ < length() ? std::min(played, std::nextafter(1.0f, 0.0f)) : played;
}

void ClipPlayback::Seek(float normalizedTime, float fadeSeconds) {
    Interrupt();
    time_ = fadeStart_ = std::max(0.0, static_cast<double>(normalizedTime) * length());
    fadeSeconds_ = fadeSeconds;

    const std::vector<ClipEvent>& events = timeline_->events;
    // A looping clip of length 2 sought to 1.25 has time 2.5, which is 0.5 into loop 1. An event
    // at exactly 0.5 is still due, at the next Advance().
    nextEventLoop_ = loop() ? std::floor(time_ / length()) : 0;
    const auto timeInLoop = static_cast<float>(time_ - nextEventLoop_ * length());
    nextEvent_ = std::ranges::lower_bound(events, timeInLoop, {}, &ClipEvent::time) - events.begin();

    for (BoundTrack& track : tracks_) track.Restart();
    Pose();
}

void ClipPlayback::Advance(float seconds) {
    // Tested before the clock moves, so the step that crosses the end still poses and calls the
    // last events. At rest only the clock runs on, for normalizedTime().
    const bool wasAtRest = !loop() && time_ > length() && time_ > fadeStart_ + fadeSeconds_;
    time_ += seconds;
    if (wasAtRest) return;

    const std::uint32_t before = interruptions_;
    Pose();
    if (interruptions_ == before) CallDueEvents();
}

void ClipPlayback::Pose() {
    const auto time = static_cast<float>(loop() ? std::fmod(time_, length()) : time_);
    const float weight = fadeSeconds_ > 0 ? static_cast<float>((time_ - fadeStart_) / fadeSeconds_) : 1;
    const std::uint32_t before = interruptions_;
    for (BoundTrack& track : tracks_) {
        track.Pose(time, weight);
        // A seek made by game code has already posed the tracks; going on would lay the older
        // moment over it.
        if (interruptions_ != before) return;
    }
}

void ClipPlayback::CallDueEvents() {
    const std::uint32_t before = interruptions_;
    // With no calls, a looping clip would wrap here forever.
    while (!calls_.empty() && interruptions_ == before) {
        if (nextEvent_ == calls_.size()) {
            if (!loop()) return;
            nextEvent_ = 0;
            ++nextEventLoop_;
        }
        const ClipEvent& event = timeline_->events[nextEvent_];
        // In a loop of length 2, a step from 0.4 to 4.6 calls an event at 0.5 three times, for
        // 0.5, 2.5 and 4.5.
        if (nextEventLoop_ * length() + event.time > time_) return;
        // Moved on before the call, so that a Seek() inside it keeps the position it sets.
        const Binding& call = calls_[nextEvent_++];
        Log::Guarded(event.call.text, [&] { call.Call(event.argument.get()); });
    }
}
