#pragma once

#include <functional>
#include <string_view>

#include "host/core/Ref.h"
#include "services/analytics/AnalyticsEvent.h"

class AnalyticsSuite;

namespace AnalyticsDataUtils {

/// Builds an event and sends it. A thing in its products that analytics has no type for is a fault of the
/// balance data, not of the game that is being played: the event is dropped and logged, and the caller goes
/// on. Without a suite nothing is built.
void TrySend(const Ref<AnalyticsSuite>& suite, std::string_view collector,
             const std::function<AnalyticsEvent()>& build);

} // namespace AnalyticsDataUtils
