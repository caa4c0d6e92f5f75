#include "host/animation/tweens/TweenRunner.h"

#include "host/core/FrameTime.h"

RunningTween& TweenRunner::Add(Lifetime target) {
    Pool<RunningTween>::Owned tween = pool_.Make();
    tween->target = target;
    const Lifetime lifetime = tween->lifetime();
    return *tweens_.emplace_back(Entry{std::move(tween), lifetime, target}).tween;
}

void TweenRunner::ForEachOf(Lifetime target, void (RunningTween::*action)()) {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (tweens_[i].target == target && !tweens_[i].isDone()) (*tweens_[i].tween.*action)();
    }
}

void TweenRunner::Update() {
    const float delta = FrameTime::Get().delta();
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // Targets are scattered over memory, while the list is in order.
        if (i + 8 < count) tweens_[i + 8].target.Prefetch();
        if (!tweens_[i].isDone()) tweens_[i].tween->Advance(delta);
    }

    // Freed only once the list is whole again, since what a callback has captured may come back here.
    for (Entry& entry : tweens_) {
        if (entry.isDone()) ended_.push_back(std::move(entry));
    }
    std::erase_if(tweens_, [](const Entry& entry) { return !entry.tween; });
    ended_.clear();
}

void TweenRunner::Clear() {
    ended_ = std::exchange(tweens_, {});
    ended_.clear();
}
