#pragma once

#include "services/analytics/AnalyticsEvent.h"

namespace UIAnalyticsEventFactory {

/// The caller sends it.
AnalyticsEvent CreateUIEvent(std::string_view uiName, std::string_view uiAction, std::string_view uiType);

} // namespace UIAnalyticsEventFactory
