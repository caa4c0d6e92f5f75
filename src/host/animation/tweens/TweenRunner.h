#pragma once

#include <memory>
#include <vector>

#include "host/animation/tweens/RunningTween.h"
#include "host/core/Ambient.h"

/// Owns the tweens and advances them in the order made. One that a callback starts waits for the next pass.
class TweenRunner : public Ambient<TweenRunner> {
public:
    RunningTween& Add();
    void ForEachOf(Lifetime target, void (RunningTween::*action)());

    // The host calls these.
    void Update();
    void Clear();

private:
    std::vector<std::unique_ptr<RunningTween>> tweens_;
    std::vector<std::unique_ptr<RunningTween>> ended_;
};
