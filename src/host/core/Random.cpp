#include "host/core/Random.h"

#include <cmath>

std::uint64_t RandomGenerator::NextBits() {
    // A counter that steps by the golden ratio, put through a mixing function.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    constexpr float Largest = (1 << 24) - 1;
    return static_cast<float>(NextBits() >> 40) / Largest;
}

int RandomGenerator::RangeInt(int min, int max) {
    if (max <= min) return min;
    // With 64 bits drawn for a span of at most 32, the remainder's bias is below one in four billion.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float RandomGenerator::RangeFloat(float min, float max) {
    return std::lerp(min, max, Value());
}
