#pragma once

#include "foundation/descriptions/Description.h"
#include "host/audio/AudioSource.h"

/// How a sound falls off with distance.
class AudioSourceDescription final : public Description {
public:
    static void Describe(TypeBuilder<AudioSourceDescription>& type);

    float spatialBlend = 0;
    float minDistance = 10;
    float maxDistance = 80;
    RolloffMode rolloffMode = RolloffMode::Linear;

    /// Also keeps the source from starting by itself.
    void Apply(AudioSource& source) const;
};
