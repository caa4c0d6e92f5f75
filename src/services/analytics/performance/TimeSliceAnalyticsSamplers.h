#pragma once

#include "services/analytics/performance/AnalyticsSampler.h"

/// Cuts time into slices, and folds the samples of each into one value. Times are in seconds.
template <class T>
class TimeSliceAnalyticsSampler {
public:
    TimeSliceAnalyticsSampler(float timeSliceDuration, double time)
        : timeSliceDuration_(timeSliceDuration), lastTime_(time) {}
    virtual ~TimeSliceAnalyticsSampler() = default;

    /// First closes the slices that have ended by then, empty ones too.
    virtual void AddSample(double time, T sample) {
        timeSlice_ += time - lastTime_;
        lastTime_ = time;
        for (; timeSlice_ >= timeSliceDuration_; timeSlice_ -= timeSliceDuration_) {
            RecordSliceSamples(sampler_);
            sampler_.ClearSamples();
        }
        sampler_.AddSample(sample);
    }

    /// The time up to then does not count.
    void SetLastTime(double time) { lastTime_ = time; }

protected:
    virtual void RecordSliceSamples(const AnalyticsSampler<T>& slice) = 0;

    float timeSliceDuration() const { return timeSliceDuration_; }

private:
    float timeSliceDuration_;
    double lastTime_;
    double timeSlice_ = 0;
    AnalyticsSampler<T> sampler_;
};

/// Folds each slice into a rate per second, and answers statistics over those.
template <class T>
class RateAnalyticsSampler : public TimeSliceAnalyticsSampler<T> {
public:
    /// With room for an hour's slices, so that a frame allocates only when a slice is that much older.
    RateAnalyticsSampler(float timeSliceDuration, double time)
        : TimeSliceAnalyticsSampler<T>(timeSliceDuration, time) {
        rates_.Reserve(static_cast<int>(3600 / timeSliceDuration));
    }

    std::optional<double> GetAverage() const { return rates_.GetAverage(); }
    std::optional<float> GetMedian() const { return rates_.GetMedian(); }
    std::optional<float> GetPercentile(float percentile) const { return rates_.GetPercentile(percentile); }
    std::optional<float> GetMin() const { return rates_.GetMin(); }
    std::optional<float> GetMax() const { return rates_.GetMax(); }

private:
    virtual float RateOf(const AnalyticsSampler<T>& slice) const = 0;

    void RecordSliceSamples(const AnalyticsSampler<T>& slice) final { rates_.AddSample(RateOf(slice)); }

    AnalyticsSampler<float> rates_;
};

/// Frames a second, from the length of each frame.
class FpsAnalyticsSampler final : public RateAnalyticsSampler<float> {
public:
    /// A frame of this many seconds or more counts as frozen.
    static constexpr float FROZEN_FRAME_THRESHOLD = 0.7f;

    using RateAnalyticsSampler::RateAnalyticsSampler;

    /// 0 when the frames took no time.
    static float FrameRateOf(const AnalyticsSampler<float>& frameTimes);

    void AddSample(double time, float frameTime) override;
    float GetFrozenFramesPercentage() const;

private:
    float RateOf(const AnalyticsSampler<float>& slice) const override { return FrameRateOf(slice); }

    int frozenFrameCount_ = 0;
    int frameCount_ = 0;
};

/// Bytes a second.
class BandwidthAnalyticsSampler final : public RateAnalyticsSampler<int> {
public:
    using RateAnalyticsSampler::RateAnalyticsSampler;

    void AddByteCount(double time, int byteCount) { AddSample(time, byteCount); }

private:
    float RateOf(const AnalyticsSampler<int>& slice) const override;
};

/// Round-trip times. Each slice that has any gives one value for each of the chosen percentiles.
class RttAnalyticsSampler final : public TimeSliceAnalyticsSampler<int> {
public:
    RttAnalyticsSampler(float timeSliceDuration, double time, std::vector<float> percentiles);

    void AddRTT(double time, int rtt) { AddSample(time, rtt); }

    // Each throws for a percentile that was not chosen.
    std::optional<int> GetMedian(float percentile) const { return SamplerOf(percentile).GetMedian(); }
    std::optional<int> GetMin(float percentile) const { return SamplerOf(percentile).GetMin(); }
    std::optional<int> GetMax(float percentile) const { return SamplerOf(percentile).GetMax(); }

private:
    void RecordSliceSamples(const AnalyticsSampler<int>& slice) override;
    const AnalyticsSampler<int>& SamplerOf(float percentile) const;

    std::vector<float> percentiles_;
    std::vector<AnalyticsSampler<int>> percentileSamplers_;
};
