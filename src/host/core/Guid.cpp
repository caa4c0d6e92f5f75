#include "host/core/Guid.h"

#include <random>

#include "host/core/Random.h"

namespace {

/// Six of the bits say that this is the random kind of GUID.
std::string Spell(std::uint64_t high, std::uint64_t low) {
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFF, 0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

} // namespace

std::string Guid::New() {
    static thread_local std::random_device entropy;
    std::uniform_int_distribution<std::uint64_t> bits;
    return Spell(bits(entropy), bits(entropy));
}

std::string Guid::Draw(RandomGenerator& generator) {
    const std::uint64_t high = generator.NextBits();
    return Spell(high, generator.NextBits());
}
