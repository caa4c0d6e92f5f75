/*
 * Describes the channel count as a field and turns the loaded samples into a shared `Sound`.
 */
#include "host/audio/AudioClip.h"

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("channels", &AudioClip::channels);
}

void AudioClip::LoadPayload(Bytes samples) {
    // `Sound` divides by a frame size made from this number, so 0 must not get there.
    if (channels != 1 && channels != 2) throw ContentException(path() + ": a sound has 1 or 2 channels");
    sound_ = std::make_shared<const Sound>(std::move(samples), channels);
}
