#pragma once

#include <memory>

#include "host/audio/Sound.h"
#include "host/core/Asset.h"

/// A sound or a piece of music. Its payload is signed 16-bit little-endian samples at `Sound::SampleRate`,
/// with the channels interleaved.
class AudioClip final : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// 1 or 2.
    int channels = 1;

    /// Null until the payload is loaded. What is playing keeps it, so the clip may be unloaded at any time.
    const std::shared_ptr<const Sound>& sound() const { return sound_; }

    /// In seconds.
    double length() const { return sound_ ? sound_->length() : 0; }

    void LoadPayload(Bytes samples) override;

private:
    std::shared_ptr<const Sound> sound_;
};
