/*
 * Copies the frame-rate figures of a run into an analytics event.
 */
#include "services/analytics/performance/GamePerformanceAnalyticsEventExtensions.h"

#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/performance/GamePerformanceAnalytics.h"

void GamePerformanceAnalyticsEventExtensions::SetFpsParams(AnalyticsEvent& event,
                                                           const GamePerformanceAnalytics& performance) {
    using enum AnalyticsEventParameter;
    // Before the first three-second slice closes, average, median and P95 are absent and become 0,
    // while the frozen share is a plain number already.
    event.AddParam(fpsAverage, performance.GetFpsAverage().value_or(0))
        .AddParam(fpsMedian, performance.GetFpsMedian().value_or(0))
        .AddParam(fpsP95, performance.GetFpsP95().value_or(0))
        .AddParam(frozenFramesPercentage, performance.GetFrozenFramesPercentage());
}
