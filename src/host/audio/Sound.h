#pragma once

#include <cstdint>
#include <utility>

#include "host/core/Bytes.h"
#include "host/core/Math.h"

/// The samples of a clip. They never change, so any thread may read them.
class Sound {
public:
    static constexpr int SampleRate = 44100;

    Sound(Bytes samples, int channels)
        : samples_(std::move(samples)),
          frameSize_(channels * SampleSize),
          frameCount_(samples_.size() / frameSize_) {}

    /// A frame is one sample of each channel.
    std::size_t frameCount() const { return frameCount_; }

    /// In seconds.
    double length() const { return static_cast<double>(frameCount_) / SampleRate; }

    /// Left and right, from -1 to 1. A single channel goes to both.
    Vec2 Frame(std::size_t index) const {
        const std::size_t start = index * frameSize_;
        return {SampleAt(start), SampleAt(start + frameSize_ - SampleSize)};
    }

private:
    static constexpr std::size_t SampleSize = 2;

    float SampleAt(std::size_t offset) const {
        const auto low = static_cast<std::uint8_t>(samples_[offset]);
        const auto high = static_cast<std::int8_t>(samples_[offset + 1]);
        return static_cast<float>(high * 256 + low) / 32768;
    }

    Bytes samples_;
    std::size_t frameSize_;
    std::size_t frameCount_;
};
