#pragma once

#include "host/core/Bytes.h"
#include "host/core/DataNode.h"

/// The key of a sound's recipe, which docs/content.md describes.
inline constexpr std::string_view RecipeKey = "sox";

/// The samples of the sound that a file describes: signed 16-bit, little-endian, at 44,100 Hz. Throws
/// `ContentException`.
Bytes SynthesiseSound(const DataNode& sound);
