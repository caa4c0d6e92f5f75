#pragma once

#include "host/core/Lifetime.h"
#include "services/analytics/performance/TimeSliceAnalyticsSamplers.h"

/// Measures the frame rate since start-up. The optional figures are absent until the first slice has ended.
class GamePerformanceAnalytics final : public Tracked {
public:
    static constexpr float FPS_SLICE_DURATION = 3;
    static constexpr int FPS_MAX_SAMPLE_COUNT = 60;

    GamePerformanceAnalytics();

    /// Once a frame.
    void Update();

    /// The time spent disabled does not count.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// For the next frame only.
    void Disable() { skipFrame_ = true; }
    void RefreshSamplerLastTimes();

    std::optional<double> GetFpsAverage() const { return fpsSampler_.GetAverage(); }
    std::optional<float> GetFpsMedian() const { return fpsSampler_.GetMedian(); }

    /// The rate that 95 % of the slices reached.
    std::optional<float> GetFpsP95() const { return fpsSampler_.GetPercentile(0.05f); }
    float GetFrozenFramesPercentage() const { return fpsSampler_.GetFrozenFramesPercentage(); }
    float GetFpsAverageLastFrames() const { return FpsAnalyticsSampler::FrameRateOf(constrainedFpsSampler_); }

private:
    FpsAnalyticsSampler fpsSampler_;
    ConstrainedAnalyticsSampler<float> constrainedFpsSampler_{FPS_MAX_SAMPLE_COUNT};
    bool enabled_ = true;
    bool skipFrame_ = false;
};
