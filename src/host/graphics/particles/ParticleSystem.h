#pragma once

#include <vector>

#include "host/core/Random.h"
#include "host/graphics/Renderer.h"
#include "host/graphics/particles/ParticleSettings.h"

/// Emits, moves and draws particles; a layered effect is several of these, one above the others. Nothing is
/// emitted before the frame's animation step, so a fresh clone can first be placed and coloured. Disabling
/// it ends the play and removes the particles.
class ParticleSystem final : public Renderer, public ParticleSettings {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    // These three also reach the enabled systems below this one.

    /// Emits from the beginning. Particles that are still alive stay.
    void Play();

    /// Emits no more, and lets the particles live out their time.
    void Stop();
    bool IsPlaying() const;

    int particleCount() const { return static_cast<int>(particles_.size()); }

    Rect bounds() const override;
    void Draw(DrawList& list, const Affine& worldToScreen) override;
    void Check() const override;

private:
    friend class ParticleRunner;

    struct Particle {
        Vec2 position, velocity;
        float age, life;
        float size, rotation, spin, tumble;
        Color color;
        Ref<Sprite> sprite;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    void Advance(float seconds);
    void Simulate(float seconds);
    void MoveParticles(float seconds);

    /// Runs the emission's clock, and gives how many particles are due.
    int AdvanceEmission(float seconds);
    void Emit(int count);
    Particle NewParticle(Color color);
    Vec2 BirthPlace(Vec2 heading);
    float Pick(ParticleRange range) { return random_.RangeFloat(range.min, range.max); }

    /// True when the runner can forget this system.
    bool RetireIfDone();

    bool isBusy() const { return isEmitting_ || !particles_.empty(); }
    Affine particlesToWorld() const;

    /// From a sprite one unit wide to the particles' space.
    Affine PlacementOf(const Particle& particle) const;
    static Rect RectOf(const Particle& particle);
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    RandomGenerator random_{0};

    /// Seconds into the round; below 0 during the delay.
    float clock_ = 0;

    /// The fraction of a particle that the rate has earned.
    float owed_ = 0;
    bool isEmitting_ = false;
    bool needsFilling_ = false;
    bool isRunning_ = false;
};
