/*
 * Keeps one reading of the offset time per frame, and takes a new one in a later frame or after
 * `Invalidate`.
 */
#include "foundation/time/GameDateTime.h"

#include "host/core/FrameTime.h"

namespace Corvantine::Time {

DateTime GameDateTime::NowUtc() const {
    const int frame = FrameTime::Get().frameCount();
    if (!lastFrame_ || *lastFrame_ < frame) {
        lastFrame_ = frame;
        nowUtc_ = DateTime::DeviceNowUtc().AddSeconds(timeOffset_);
    }
    return nowUtc_;
}

void GameDateTime::SetTimeOffset(float seconds) {
    timeOffset_ = seconds;
    // Without this, reads later in the frame would still use the old offset.
    Invalidate();
}

} // namespace Corvantine::Time
