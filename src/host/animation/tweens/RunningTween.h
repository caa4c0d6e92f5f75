#pragma once

#include <functional>
#include <optional>

#include "host/animation/Channels.h"
#include "host/core/Event.h"

/// What a `Tween` is a handle to. Its memory outlasts its end until the runner's next sweep, so that a
/// callback can end the very tween that is calling it.
struct RunningTween final : Tracked {
    Lifetime target;
    std::function<Channels()> get;
    std::function<void(const Channels&)> set;
    Channels end{};
    float duration = 0;
    float delay = 0;
    float jumpHeight = 0;

    /// Empty for linear.
    std::function<float(float)> ease;

    /// Of an endless tween: how many make one round.
    int loops = 1;
    bool isEndless = false;
    bool isYoYo = false;
    bool isRelative = false;
    bool isAdditive = false;
    bool isPaused = false;

    Event<> Updated;
    Event<> Completed;

    bool isDone() const { return !lifetime().isAlive() || !target.isAlive(); }

    void Advance(float delta);
    void Complete();
    void Kill() { EndLifetime(); }

private:
    /// `t` is how far through one loop it is, from 0 to 1. A value that cannot be set kills the tween.
    void Show(float t);
    void SetValue(float progress);

    double elapsed_ = 0;
    std::optional<Channels> start_;

    /// What an additive tween has added so far.
    Channels added_{};
    bool isCompleting_ = false;
};
