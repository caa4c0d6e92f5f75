/*
 * Simulates and draws particle effects. Play starts this system and the active ones below it:
 * Begin resets the emission clock and registers with ParticleRunner, which calls Advance on every
 * update and drops the system once RetireIfDone agrees. A step first moves and ages the living
 * particles, then emits what the rate and the bursts have come to. Particles are stored in the
 * object's space or the world's, and bounds and Draw place them through particlesToWorld and
 * PlacementOf.
 */
#include "host/graphics/particles/ParticleSystem.h"

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/particles/ParticleRunner.h"
#include "host/scene/SceneObject.h"

namespace {

// Keeps the loop in AdvanceEmission finite: in a looping round of 0 seconds the clock would never
// fall below the round. The message in Check repeats the number.
constexpr float ShortestRound = 0.01f;

template <class Visitor>
void VisitSystems(const SceneObject& root, Visitor visit) {
    root.Visit(Inactive::Skip, [&](const SceneObject& object) {
        for (const auto& component : object.components()) {
            if (auto* const system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
        }
    });
}

template <class T>
T PickOne(const std::vector<T>& choices, RandomGenerator& random) {
    return choices.empty() ? T() : choices[random.RangeInt(0, static_cast<int>(choices.size()))];
}

Color InheritedColor(const ParticleSystem& system) {
    const SceneObject* const parent = system.takesParentColor ? system.object().parent() : nullptr;
    const Ref<ParticleSystem> above = parent ? parent->GetComponentInParents<ParticleSystem>() : nullptr;
    return above ? above->startColor : Color::White();
}

// One factor for a map that may stretch unevenly: scales of 2 and 8 give 4. The determinant of a
// mirrored map is negative, and without abs its root would be NaN.
float ScaleOf(const Affine& map) {
    return std::sqrt(std::abs(map.determinant()));
}

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Base<ParticleSettings>()
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    VisitSystems(object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    VisitSystems(object(), [](ParticleSystem& system) { system.isEmitting_ = false; });
}

bool ParticleSystem::IsPlaying() const {
    if (isBusy()) return true;
    bool isPlaying = false;
    VisitSystems(object(), [&](const ParticleSystem& system) { isPlaying |= system.isBusy(); });
    return isPlaying;
}

Rect ParticleSystem::bounds() const {
    const Affine toWorld = particlesToWorld();
    std::optional<Rect> all;
    for (const Particle& particle : particles_) {
        const Rect one = (toWorld * PlacementOf(particle)).TransformBounds(RectOf(particle));
        all = all ? all->Union(one) : one;
    }
    return all.value_or(Rect::FromCenter(transform().position(), {0, 0}));
}

void ParticleSystem::Draw(DrawList& list, const Affine& worldToScreen) {
    if (particles_.empty()) return;
    const Affine particlesToScreen = worldToScreen * particlesToWorld();
    for (const Particle& particle : particles_) {
        const Affine toScreen = particlesToScreen * PlacementOf(particle);
        if (particle.sprite) {
            list.AddImage(particle.sprite->texture(), RectOf(particle), toScreen, ColorOf(particle), blend);
        } else {
            list.AddRect(RectOf(particle), toScreen, ColorOf(particle), blend);
        }
    }
}

void ParticleSystem::Check() const {
    if (duration < ShortestRound) throw ContentException("duration must be at least 0.01");
    if (life.min <= 0) throw ContentException("life must be above 0");
    // A burst at exactly the duration would never fire, since AdvanceEmission counts times up to
    // but not including the round's end.
    for (const ParticleBurst& burst : bursts) {
        if (burst.time < 0 || burst.time >= duration)
            throw ContentException("a burst's time must be at least 0 and less than the duration");
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    random_ = RandomGenerator(++ParticleRunner::Get().lastSeed_);
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    isEmitting_ = false;
    particles_.clear();
}

void ParticleSystem::Begin() {
    if (!isActiveAndEnabled()) return;
    clock_ = -delay;
    owed_ = 0;
    isEmitting_ = true;
    needsFilling_ = startsFull && particles_.empty();
    // A system disabled and enabled again between updates is still on the runner's list, and a
    // second entry would advance it twice per update.
    if (!std::exchange(isRunning_, true)) ParticleRunner::Get().systems_.emplace_back(this);
}

void ParticleSystem::Advance(float seconds) {
    if (std::exchange(needsFilling_, false)) {
        // Particles born in one step all start at age 0, so a single long step would give them the
        // same age. With a life.max of 3, these steps are 0.05 seconds each.
        constexpr int Steps = 60;
        for (int i = 0; i < Steps; ++i) Simulate(life.max / Steps);
    }
    Simulate(seconds);
}

void ParticleSystem::Simulate(float seconds) {
    MoveParticles(seconds);
    // Moving first frees the places of the dead. Births beyond maxParticles are lost, not put off,
    // because AdvanceEmission has already taken them off owed_.
    Emit(std::min(AdvanceEmission(seconds), maxParticles - particleCount()));
}

void ParticleSystem::MoveParticles(float seconds) {
    // World particles are not drawn through the object's map, so gravity, given in the object's
    // units, is scaled here.
    const float scale = space == ParticleSpace::World ? ScaleOf(transform().localToWorld()) : 1;
    const Vec2 pull = gravity * scale * seconds;
    // The decay does not depend on the length of a step: with a drag of 2, half a second leaves
    // about 0.37 of the speed, in one step or in ten.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * keptSpeed;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

// Returns the whole particles now due and carries the fraction over. With duration 1, looping,
// rate 10 and clock_ at 0.9, a step of 0.3 owes 1 up to the round's end and 2 for the first 0.2 of
// the next.
int ParticleSystem::AdvanceEmission(float seconds) {
    const float round = std::max(duration, ShortestRound);
    float from = clock_;
    clock_ += seconds;
    while (isEmitting_) {
        const float to = std::min(clock_, round);
        owed_ += rate * std::max(to - std::max(from, 0.0f), 0.0f);
        for (const ParticleBurst& burst : bursts) {
            if (from <= burst.time && burst.time < to) owed_ += static_cast<float>(burst.count);
        }
        if (clock_ < round) break;
        from = 0;
        clock_ -= round;
        isEmitting_ = looping;
    }
    const int due = FloorToInt(owed_);
    owed_ -= static_cast<float>(due);
    return due;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Color color = startColor * InheritedColor(*this);
    const Affine& toWorld = transform().localToWorld();
    for (int i = 0; i < count; ++i) {
        Particle& particle = particles_.emplace_back(NewParticle(color));
        if (space == ParticleSpace::Local) continue;
        particle.position = toWorld.TransformPoint(particle.position);
        particle.velocity = toWorld.TransformVector(particle.velocity);
        particle.size *= ScaleOf(toWorld);
        // A particle that faces its travel already turns with its velocity, which was mapped
        // above.
        if (!facesTravel) particle.rotation += transform().rotation();
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle(Color color) {
    const float angle = Pick(direction) * DegreesToRadians;
    const Vec2 heading(std::cos(angle), std::sin(angle));
    // Braced initialisers run in order, so moving one changes what a given seed looks like.
    return {.position = BirthPlace(heading),
            .velocity = heading * Pick(speed),
            .age = 0,
            .life = Pick(life),
            .size = Pick(size),
            .rotation = Pick(rotation),
            .spin = Pick(spin),
            .tumble = Pick(tumble),
            .color = color * PickOne(colors, random_),
            .sprite = PickOne(sprites, random_)};
}

Vec2 ParticleSystem::BirthPlace(Vec2 heading) {
    switch (shape) {
        // The square root spreads births evenly over the area: 0.25 gives half the radius, which
        // encloses a quarter of the disc.
        case ParticleShape::Disc: return heading * shapeSize * 0.5f * std::sqrt(random_.Value());
        case ParticleShape::Ring: return heading * shapeSize * 0.5f;
        case ParticleShape::Box: return (Vec2{random_.Value(), random_.Value()} - 0.5f) * shapeSize;
        case ParticleShape::Point: break;
    }
    return {0, 0};
}

bool ParticleSystem::RetireIfDone() {
    // With destroyWhenFinished the systems below count too, for destroying the object would cut
    // them short.
    if (destroyWhenFinished ? IsPlaying() : isBusy()) return false;
    if (destroyWhenFinished) object().Destroy();
    isRunning_ = false;
    return true;
}

Affine ParticleSystem::particlesToWorld() const {
    return space == ParticleSpace::Local ? transform().localToWorld() : Affine();
}

Affine ParticleSystem::PlacementOf(const Particle& particle) const {
    float degrees = particle.rotation + particle.spin * particle.age;
    if (facesTravel) degrees += std::atan2(particle.velocity.y, particle.velocity.x) * RadiansToDegrees;
    const float width = particle.size * sizeOverLife.Evaluate(particle.age / particle.life);
    // Negative past a quarter turn, which mirrors the particle: a tumble of 90 gives no width
    // after one second and the full width, mirrored, after two.
    const float foreshortening = std::cos(particle.tumble * particle.age * DegreesToRadians);
    return Affine::From(particle.position, degrees, {width * foreshortening, width});
}

Rect ParticleSystem::RectOf(const Particle& particle) {
    const Sprite* const sprite = particle.sprite.get();
    // One unit wide, for PlacementOf to scale: a sprite of 32 by 64 pixels becomes 1 by 2.
    return sprite ? sprite->RectAround(sprite->pixelSize() / sprite->pixelSize().x)
                  : Rect::FromCenter({0, 0}, {1, 1});
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float progress = particle.age / particle.life;
    const Color color = endColor ? Lerp(particle.color, *endColor, progress) : particle.color;
    return color.WithAlpha(color.a * alphaOverLife.Evaluate(progress));
}
