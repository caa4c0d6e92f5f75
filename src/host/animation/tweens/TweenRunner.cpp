#include "host/animation/tweens/TweenRunner.h"

#include "host/core/FrameTime.h"

RunningTween& TweenRunner::Add() {
    return *tweens_.emplace_back(std::make_unique<RunningTween>());
}

void TweenRunner::ForEachOf(Lifetime target, void (RunningTween::*action)()) {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        RunningTween& tween = *tweens_[i];
        if (tween.target == target && !tween.isDone()) (tween.*action)();
    }
}

void TweenRunner::Update() {
    const float delta = FrameTime::Get().delta();
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (!tweens_[i]->isDone()) tweens_[i]->Advance(delta);
    }

    // Freed only once the list is whole again, since what a callback has captured may come back here.
    for (auto& tween : tweens_) {
        if (tween->isDone()) ended_.push_back(std::move(tween));
    }
    std::erase(tweens_, nullptr);
    ended_.clear();
}

void TweenRunner::Clear() {
    ended_ = std::exchange(tweens_, {});
    ended_.clear();
}
