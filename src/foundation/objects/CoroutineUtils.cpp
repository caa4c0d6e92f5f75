/*
 * Suspends a routine for a time or a number of frames, then calls back.
 */
#include "foundation/objects/CoroutineUtils.h"

#include "foundation/helpers/RandomUtils.h"

namespace CoroutineUtils {

Routine WaitForSecondsAndCallback(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

Routine WaitForRandomDurationAndCallback(float minDuration, float maxDuration,
                                         std::function<void()> callback) {
    // This is no coroutine itself, so the duration is drawn when it is called, not when the
    // returned routine first runs.
    return WaitForSecondsAndCallback(RandomUtils::RangeFloat(minDuration, maxDuration), std::move(callback));
}

Routine WaitForFramesAndCallback(int frames, std::function<void()> callback) {
    // With 2 frames it suspends twice and calls back on the second resumption. A negative count
    // acts like 0.
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    if (callback) callback();
}

} // namespace CoroutineUtils
