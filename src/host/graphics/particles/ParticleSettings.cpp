/*
 * Ties content data to the particle settings. ReadValue turns a pair of numbers into a range and
 * rejects one that is the wrong way round, while the two Describe methods pair each field's name
 * in content with its member. Limits on other values, such as the shortest duration or a life
 * above 0, are left to ParticleSystem::Check.
 */
#include "host/graphics/particles/ParticleSettings.h"

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"

void ReadValue(ParticleRange& value, const DataNode& data, ReadContext& context) {
    Vec2 ends{};
    ReadValue(ends, data, context);
    // Equal ends pass, which makes a fixed value: [2, 2] is accepted and [3, 1] is not.
    if (ends.x > ends.y) data.FailExpecting("[min, max] with the smaller first");
    value = {ends.x, ends.y};
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

// A member added to ParticleSettings needs a line here before content can set it by name, and
// changing a string breaks the content that uses it. ParticleSystem takes in the whole list
// through Base.
void ParticleSettings::Describe(TypeBuilder<ParticleSettings>& type) {
    type.Field("playOnEnable", &ParticleSettings::playOnEnable)
        .Field("delay", &ParticleSettings::delay)
        .Field("duration", &ParticleSettings::duration)
        .Field("looping", &ParticleSettings::looping)
        .Field("startsFull", &ParticleSettings::startsFull)
        .Field("destroyWhenFinished", &ParticleSettings::destroyWhenFinished)
        .Field("rate", &ParticleSettings::rate)
        .Field("bursts", &ParticleSettings::bursts)
        .Field("maxParticles", &ParticleSettings::maxParticles)
        .Field("space", &ParticleSettings::space)
        .Field("shape", &ParticleSettings::shape)
        .Field("shapeSize", &ParticleSettings::shapeSize)
        .Field("life", &ParticleSettings::life)
        .Field("direction", &ParticleSettings::direction)
        .Field("speed", &ParticleSettings::speed)
        .Field("size", &ParticleSettings::size)
        .Field("rotation", &ParticleSettings::rotation)
        .Field("spin", &ParticleSettings::spin)
        .Field("tumble", &ParticleSettings::tumble)
        .Field("facesTravel", &ParticleSettings::facesTravel)
        .Field("gravity", &ParticleSettings::gravity)
        .Field("drag", &ParticleSettings::drag)
        .Field("sprites", &ParticleSettings::sprites)
        .Field("blend", &ParticleSettings::blend)
        .Field("startColor", &ParticleSettings::startColor)
        .Field("colors", &ParticleSettings::colors)
        .Field("takesParentColor", &ParticleSettings::takesParentColor)
        .Field("endColor", &ParticleSettings::endColor)
        .Field("sizeOverLife", &ParticleSettings::sizeOverLife)
        .Field("alphaOverLife", &ParticleSettings::alphaOverLife);
}
