#pragma once

#include <functional>
#include <span>

/// The sound device. It asks for samples from a thread of its own, so a slow frame cannot starve it.
class Speaker {
public:
    /// Fills the buffer with left and right samples in turn, each from -1 to 1.
    using Feed = std::function<void(std::span<float> samples)>;

    virtual ~Speaker() = default;

    /// False when there is nothing to play on, which is no failure.
    virtual bool Open(int sampleRate, Feed feed) = 0;

    /// The feed is not running when this returns, and is never called again.
    virtual void Close() = 0;
};
