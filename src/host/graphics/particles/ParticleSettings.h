#pragma once

#include <optional>
#include <vector>

#include "host/core/Curve.h"
#include "host/graphics/DrawList.h"
#include "host/graphics/Sprite.h"

/// What each particle draws a value from. Content writes `[min, max]`, or one number for both.
struct ParticleRange {
    float min = 0, max = 0;
};
void ReadValue(ParticleRange& value, const DataNode& data, ReadContext& context);

struct ParticleBurst {
    static void Describe(TypeBuilder<ParticleBurst>& type);

    /// Seconds into each round.
    float time = 0;
    int count = 0;
};

/// Where particles are born. On a disc or a ring, a particle starts on the side that it flies towards.
enum class ParticleShape { Point, Disc, Ring, Box };
ENUM_NAMES(ParticleShape, Point, Disc, Ring, Box)

/// `Local` particles move with their object; `World` ones stay behind, as a trail does.
enum class ParticleSpace { Local, World };
ENUM_NAMES(ParticleSpace, Local, World)

/// The look of an effect. Lengths are in the units of its object, angles in degrees anticlockwise from the
/// right, times in seconds of game time; a curve's time runs from 0 at birth to 1 at death.
struct ParticleSettings {
    static void Describe(TypeBuilder<ParticleSettings>& type);

    bool playOnEnable = true;
    float delay = 0;

    /// Of one round of emission.
    float duration = 1;
    bool looping = false;

    /// Begins as if it had been playing for a particle's lifetime: for snow, dust and the like.
    bool startsFull = false;

    /// Destroys the object when a play has ended, here and in the systems below.
    bool destroyWhenFinished = false;

    /// Particles a second, on top of the bursts.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    ParticleSpace space = ParticleSpace::Local;
    ParticleShape shape = ParticleShape::Point;

    /// The shape's whole width and height.
    Vec2 shapeSize{1, 1};

    ParticleRange life{1, 1};
    ParticleRange direction{0, 360};
    ParticleRange speed;

    /// The width; the height follows the sprite.
    ParticleRange size{1, 1};
    ParticleRange rotation;
    ParticleRange spin;

    /// Turns about its own upright axis, in degrees a second, as confetti and coins do.
    ParticleRange tumble;

    /// The sprite's right side points the way it is moving.
    bool facesTravel = false;
    Vec2 gravity{0, 0};

    /// Speed falls to about a third in 1 / `drag` seconds.
    float drag = 0;

    /// Each particle takes one. With none, it is a plain square.
    std::vector<Ref<Sprite>> sprites;
    Blend blend = Blend::Normal;

    /// Given to each particle at birth, times one of `colors` if there are any.
    Color startColor;
    std::vector<Color> colors;

    /// Also times the start colour of the nearest system above, so that one setting tints a whole effect.
    bool takesParentColor = false;

    /// What the colour has turned into by the end.
    std::optional<Color> endColor;
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);
};
