#pragma once

#include <vector>

#include "host/scene/Component.h"

class ParticleSystem;

/// Plays several particle systems, one after another.
class ParticleSequence final : public Component {
public:
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        Ref<ParticleSystem> particleSystem;

        /// Seconds after the entry before it.
        float delay = 0;
    };

    static void Describe(TypeBuilder<ParticleSequence>& type);

    std::vector<Entry> entries;

    void Play() { StartRoutine(PlayEntries(entries)); }

private:
    static Routine PlayEntries(std::vector<Entry> entries);
};
