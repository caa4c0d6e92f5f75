#pragma once

#include <cstdint>

#include "host/core/Ambient.h"

/// A small generator that gives the same draws for the same seed on every machine and compiler.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextBits();

    /// From 0 to 1, both included.
    float Value();

    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    int RangeInt(int min, int max);

    /// From `min` to `max`, both included.
    float RangeFloat(float min, float max);

private:
    std::uint64_t state_;
};

/// The one generator that the game draws from.
class Random : public RandomGenerator, public Ambient<Random> {
public:
    using RandomGenerator::RandomGenerator;
};
