#pragma once

#include "host/core/Ambient.h"

/// Time as the frame sees it, in seconds since the host started. It stands still within a frame.
class FrameTime : public Ambient<FrameTime> {
public:
    /// The nominal step of the simulation, for code that asks whether something ends "within one step".
    static constexpr float FixedStep = 0.02f;

    /// After a stall, game time moves on by no more than this, so that nothing is skipped unseen.
    static constexpr float LongestStep = 1.0f / 3;

    /// Begins a frame that comes `elapsed` real seconds after the last one.
    void Advance(double elapsed);

    /// Game time: scaled, and never moving by more than `LongestStep`.
    double time() const { return time_; }
    float delta() const { return delta_; }

    double unscaledTime() const { return unscaledTime_; }
    float unscaledDelta() const { return unscaledDelta_; }

    /// 0 before the first frame.
    int frameCount() const { return frameCount_; }

    /// 0 stops game time. A change shows from the next frame.
    float scale() const { return scale_; }
    void SetScale(float scale);

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    float scale_ = 1;
    int frameCount_ = 0;
};
