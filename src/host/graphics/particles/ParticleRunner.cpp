#include "host/graphics/particles/ParticleRunner.h"

#include "host/graphics/particles/ParticleSystem.h"

void ParticleRunner::Update(float seconds) {
    // Neither step runs game code, so the list holds still.
    for (const Ref<ParticleSystem>& system : systems_) {
        if (system) system->Advance(seconds);
    }
    std::erase_if(systems_,
                  [](const Ref<ParticleSystem>& system) { return !system || system->RetireIfDone(); });
}
