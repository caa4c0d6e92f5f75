#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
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

/// Keeps only the newest samples.
template <class T>
class ConstrainedAnalyticsSampler final : public AnalyticsSampler<T> {
public:
    /// At least one.
    explicit ConstrainedAnalyticsSampler(int maxSampleCount) : maxSampleCount_(maxSampleCount) {}

    void AddSample(T sample) override {
        if (this->sampleCount() == maxSampleCount_) {
            this->RemoveSample(samplesQueue_.front());
            samplesQueue_.pop_front();
        }
        samplesQueue_.push_back(sample);
        AnalyticsSampler<T>::AddSample(sample);
    }

    void ClearSamples() override {
        samplesQueue_.clear();
        AnalyticsSampler<T>::ClearSamples();
    }

private:
    int maxSampleCount_;
    std::deque<T> samplesQueue_;
};
