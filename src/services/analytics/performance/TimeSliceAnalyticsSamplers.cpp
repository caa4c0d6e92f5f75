/*
 * Computes the value each time slice is folded into: frames or bytes per second, or chosen
 * percentiles of round-trip times.
 */
#include "services/analytics/performance/TimeSliceAnalyticsSamplers.h"

#include "host/core/Exceptions.h"

float FpsAnalyticsSampler::FrameRateOf(const AnalyticsSampler<float>& frameTimes) {
    // 90 frames that sum to 3 seconds give 30. An empty slice has a sum of 0 and gives 0.
    return frameTimes.GetSum() > 0 ? static_cast<float>(frameTimes.sampleCount()) / frameTimes.GetSum() : 0;
}

void FpsAnalyticsSampler::AddSample(double time, float frameTime) {
    RateAnalyticsSampler::AddSample(time, frameTime);
    // Both counters cover the whole run and ignore slices.
    if (frameTime >= FROZEN_FRAME_THRESHOLD) ++frozenFrameCount_;
    ++frameCount_;
}

float FpsAnalyticsSampler::GetFrozenFramesPercentage() const {
    return frameCount_ > 0 ? static_cast<float>(frozenFrameCount_) * 100 / static_cast<float>(frameCount_)
                           : 0;
}

float BandwidthAnalyticsSampler::RateOf(const AnalyticsSampler<int>& slice) const {
    return static_cast<float>(slice.GetSum()) / timeSliceDuration();
}

// The size is read from the member, after the argument has been moved into it, so `percentiles_`
// must be declared before `percentileSamplers_`.
RttAnalyticsSampler::RttAnalyticsSampler(float timeSliceDuration, double time, std::vector<float> percentiles)
    : TimeSliceAnalyticsSampler(timeSliceDuration, time),
      percentiles_(std::move(percentiles)),
      percentileSamplers_(percentiles_.size()) {}

void RttAnalyticsSampler::RecordSliceSamples(const AnalyticsSampler<int>& slice) {
    for (std::size_t i = 0; i < percentiles_.size(); ++i) {
        // An empty slice has no percentile and adds nothing.
        if (const std::optional<int> rtt = slice.GetPercentile(percentiles_[i]))
            percentileSamplers_[i].AddSample(*rtt);
    }
}

const AnalyticsSampler<int>& RttAnalyticsSampler::SamplerOf(float percentile) const {
    // Compares floats exactly, so callers must pass the very value given to the constructor.
    const auto found = std::ranges::find(percentiles_, percentile);
    if (found == percentiles_.end())
        throw ArgumentOutOfRangeException(fmt::format("The percentile {} is not sampled.", percentile));
    return percentileSamplers_[found - percentiles_.begin()];
}
