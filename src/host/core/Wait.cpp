#include "host/core/Wait.h"

#include "host/core/FrameTime.h"

namespace {

// Twelve frames of 1/60 s must count as 0.2 s, whichever way the sums round.
constexpr double Tolerance = 1e-5;

} // namespace

NextFrame::NextFrame() : frame_(FrameTime::Get().frameCount()) {}

bool NextFrame::IsOver() {
    return FrameTime::Get().frameCount() > frame_;
}

Seconds::Seconds(float seconds) : end_(FrameTime::Get().time() + seconds - Tolerance) {}

bool Seconds::IsOver() {
    return FrameTime::Get().time() >= end_ && nextFrame_.IsOver();
}
