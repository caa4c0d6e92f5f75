#pragma once

#include <cstdint>
#include <vector>

#include "host/core/Ambient.h"
#include "host/core/Ref.h"

class ParticleSystem;

/// Moves the particle systems that are playing.
class ParticleRunner : public Ambient<ParticleRunner> {
public:
    void Update(float seconds);

private:
    friend class ParticleSystem;

    std::vector<Ref<ParticleSystem>> systems_;

    /// Effects are seeded by counting, so that showing one never changes what the game draws at random.
    std::uint64_t lastSeed_ = 0;
};
