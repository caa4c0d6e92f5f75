/*
 * Caps the step before scaling it: 2 seconds at scale 0.5 add about 0.167 to game time, but 2 to
 * unscaled time.
 */
#include "host/core/FrameTime.h"

#include <algorithm>

void FrameTime::Advance(double elapsed) {
    const double scaled = std::min<double>(elapsed, LongestStep) * scale_;
    time_ += scaled;
    delta_ = static_cast<float>(scaled);
    unscaledTime_ += elapsed;
    unscaledDelta_ = static_cast<float>(elapsed);
    ++frameCount_;
}

void FrameTime::SetScale(float scale) {
    scale_ = std::max(0.0f, scale);
}
