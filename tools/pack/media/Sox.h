#pragma once

#include <string_view>
#include <vector>

#include "host/audio/Sound.h"
#include "host/core/DataNode.h"

/// Runs SoX, with its randomness fixed. What it objects to is a mistake at `where`.
namespace Sox {

inline constexpr int SampleRate = Sound::SampleRate;
inline constexpr int LongestSeconds = 180;

/// From -1 to 1, with the channels interleaved.
using Samples = std::vector<float>;

/// One channel, from a chain of effects that begins with `synth`.
Samples Synthesise(std::string_view chain, const DataNode& where);

Samples Apply(std::string_view chain, const Samples& samples, int channels, const DataNode& where);

} // namespace Sox
