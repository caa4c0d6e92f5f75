/*
 * Starts the listed particle systems in order from one routine, without waiting for a system to
 * finish.
 */
#include "shell/widgets/ParticleSequence.h"

#include "host/core/TypeBuilder.h"
#include "host/graphics/particles/ParticleSystem.h"

void ParticleSequence::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("particleSystem", &Entry::particleSystem).Field("delay", &Entry::delay);
}

void ParticleSequence::Describe(TypeBuilder<ParticleSequence>& type) {
    type.Field("entries", &ParticleSequence::entries).Operation("Play", &ParticleSequence::Play);
}

// Takes the list by value, so changes to entries do not reach a run that has started. Delays add
// up: 0.5, 0 and 1 start their systems after about 0.5, 0.5 and 1.5 seconds.
Routine ParticleSequence::PlayEntries(std::vector<Entry> entries) {
    for (const Entry& entry : entries) {
        if (entry.delay > 0) co_await Seconds(entry.delay);
        entry.particleSystem->Play();
    }
}
