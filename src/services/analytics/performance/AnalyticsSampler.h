#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

/// Statistics over numbers that arrive one by one. With no samples there are none.
template <class T>
class AnalyticsSampler {
public:
    virtual ~AnalyticsSampler() = default;

    virtual void AddSample(T sample) {
        samples_.insert(std::ranges::upper_bound(samples_, sample), sample);
        samplesSum_ += sample;
    }

    virtual void ClearSamples() {
        samples_.clear();
        samplesSum_ = {};
    }

    /// Room for that many samples, so that adding up to them allocates nothing.
    void Reserve(int count) { samples_.reserve(static_cast<std::size_t>(count)); }

    int sampleCount() const { return static_cast<int>(samples_.size()); }
    T GetSum() const { return samplesSum_; }

    std::optional<double> GetAverage() const {
        if (samples_.empty()) return std::nullopt;
        return static_cast<double>(samplesSum_) / sampleCount();
    }

    /// From 0 to 1. Between two samples it is the larger.
    std::optional<T> GetPercentile(float percentile) const {
        if (samples_.empty()) return std::nullopt;
        const float position = static_cast<float>(sampleCount() - 1) * std::clamp(percentile, 0.0f, 1.0f);
        return samples_[static_cast<std::size_t>(std::ceil(position))];
    }

    std::optional<T> GetMedian() const { return GetPercentile(0.5f); }
    std::optional<T> GetMin() const { return GetPercentile(0); }
    std::optional<T> GetMax() const { return GetPercentile(1); }

protected:
    /// One that was added.
    void RemoveSample(T sample) {
        samples_.erase(std::ranges::lower_bound(samples_, sample));
        samplesSum_ -= sample;
    }

private:
    /// In ascending order.
    std::vector<T> samples_;
    T samplesSum_{};
};

/// Keeps only the newest samples, in room taken once.
template <class T>
class ConstrainedAnalyticsSampler final : public AnalyticsSampler<T> {
public:
    /// At least one.
    explicit ConstrainedAnalyticsSampler(int maxSampleCount) : maxSampleCount_(maxSampleCount) {
        this->Reserve(maxSampleCount);
        samplesQueue_.reserve(static_cast<std::size_t>(maxSampleCount));
    }

    void AddSample(T sample) override {
        if (this->sampleCount() == maxSampleCount_) {
            // The oldest makes way, and its place in the ring goes to the newest.
            this->RemoveSample(std::exchange(samplesQueue_[oldest_], sample));
            oldest_ = (oldest_ + 1) % samplesQueue_.size();
        } else {
            samplesQueue_.push_back(sample);
        }
        AnalyticsSampler<T>::AddSample(sample);
    }

    void ClearSamples() override {
        samplesQueue_.clear();
        oldest_ = 0;
        AnalyticsSampler<T>::ClearSamples();
    }

private:
    int maxSampleCount_;

    /// In the order of arrival, from `oldest_` round to the one before it.
    std::vector<T> samplesQueue_;
    std::size_t oldest_ = 0;
};
