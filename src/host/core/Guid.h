#pragma once

#include <string>

class RandomGenerator;

/// Random ids, as 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
namespace Guid {

/// Differs even between two runs with one seed, and leaves the game's random generator alone.
std::string New();

std::string Draw(RandomGenerator& generator);

} // namespace Guid
