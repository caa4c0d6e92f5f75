/*
 * Names the falloff fields for content and copies their values onto an audio source, over whatever
 * it had.
 */
#include "shell/audio/AudioSourceDescription.h"

#include "host/core/TypeBuilder.h"

void AudioSourceDescription::Describe(TypeBuilder<AudioSourceDescription>& type) {
    type.Base<Description>()
        .Field("spatialBlend", &AudioSourceDescription::spatialBlend)
        .Field("minDistance", &AudioSourceDescription::minDistance)
        .Field("maxDistance", &AudioSourceDescription::maxDistance)
        .Field("rolloffMode", &AudioSourceDescription::rolloffMode);
}

void AudioSourceDescription::Apply(AudioSource& source) const {
    source.spatialBlend = spatialBlend;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.rolloffMode = rolloffMode;
    // `AudioPlayer::Play` decides by itself whether to start the source, after it has set the clip
    // and the volume.
    source.playOnEnable = false;
}
