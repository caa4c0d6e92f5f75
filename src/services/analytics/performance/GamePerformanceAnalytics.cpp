/*
 * Feeds each frame's length to a sampler for the whole run and to one for the latest 60 frames.
 */
#include "services/analytics/performance/GamePerformanceAnalytics.h"

#include "host/core/FrameTime.h"

GamePerformanceAnalytics::GamePerformanceAnalytics()
    : fpsSampler_(FPS_SLICE_DURATION, FrameTime::Get().unscaledTime()) {}

void GamePerformanceAnalytics::Update() {
    if (!enabled_) return;
    if (std::exchange(skipFrame_, false)) {
        // Moves the slice clock up to now, so a skipped frame or a disabled spell adds neither a
        // sample nor time.
        RefreshSamplerLastTimes();
        return;
    }
    const FrameTime& time = FrameTime::Get();
    fpsSampler_.AddSample(time.unscaledTime(), time.unscaledDelta());
    constrainedFpsSampler_.AddSample(time.unscaledDelta());
}

void GamePerformanceAnalytics::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) skipFrame_ = true;
}

void GamePerformanceAnalytics::RefreshSamplerLastTimes() {
    fpsSampler_.SetLastTime(FrameTime::Get().unscaledTime());
}
