#pragma once

#include "host/core/Enum.h"

/// These numbers are stored in the preferences.
enum class GameQuality { Low = 0, Medium = 1, High = 2 };
ENUM_NAMES(GameQuality, Low, Medium, High)

/// Gives the host the stored quality, and the frame rate that goes with it.
void ApplyStoredGameQuality();

namespace AndroidGameQuality {

// In megabytes.
inline constexpr int LOW_QUALITY_MEMORY_THRESHOLD = 2048;
inline constexpr int HIGH_QUALITY_MEMORY_THRESHOLD = 3000;

inline constexpr int HIGH_QUALITY_CPU_COUNT_THRESHOLD = 8;

/// What this device's memory and processors can bear.
GameQuality GetDefaultGameQuality();

} // namespace AndroidGameQuality
