#pragma once

#include <functional>

#include "host/core/Routine.h"

/// Routines that wait, in game time, and then make one call. The callback may be empty.
namespace CoroutineUtils {

Routine WaitForSecondsAndCallback(float seconds, std::function<void()> callback);
Routine WaitForRandomDurationAndCallback(float minDuration, float maxDuration,
                                         std::function<void()> callback);

/// With 0 frames the call is made as the routine starts.
Routine WaitForFramesAndCallback(int frames, std::function<void()> callback);

} // namespace CoroutineUtils
