#pragma once

#include <string_view>

#include "host/core/Math.h"

inline constexpr Vec2i DefaultScreenSize{540, 960};

/// Reads "540x960". Throws `ArgumentException` for anything else, and for a size that the game's screens are
/// not laid out for.
Vec2i ParseScreenSize(std::string_view text);
