#pragma once

class AnalyticsEvent;
class GamePerformanceAnalytics;

namespace GamePerformanceAnalyticsEventExtensions {

/// A figure that is not known yet is 0.
void SetFpsParams(AnalyticsEvent& event, const GamePerformanceAnalytics& performance);

} // namespace GamePerformanceAnalyticsEventExtensions
