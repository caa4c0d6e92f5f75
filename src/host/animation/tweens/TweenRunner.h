#pragma once

#include <memory>
#include <vector>

#include "host/animation/tweens/RunningTween.h"
#include "host/core/Ambient.h"
#include "host/core/Pool.h"

/// Owns the tweens and advances them in the order made. One that a callback starts waits for the next pass.
class TweenRunner : public Ambient<TweenRunner> {
public:
    RunningTween& Add(Lifetime target);
    void ForEachOf(Lifetime target, void (RunningTween::*action)());

    // The host calls these.
    void Update();
    void Clear();

private:
    // Declared first, to go last.
    Pool<RunningTween> pool_;

    struct Entry {
        Pool<RunningTween>::Owned tween;

        // The tween's own and its target's, so that a pass over the list reads only the tweens that run.
        Lifetime lifetime, target;

        bool isDone() const { return !lifetime.isAlive() || !target.isAlive(); }
    };

    std::vector<Entry, LargePageAllocator<Entry>> tweens_;
    std::vector<Entry, LargePageAllocator<Entry>> ended_;
};
