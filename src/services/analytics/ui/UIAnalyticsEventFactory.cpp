/*
 * Builds a `uiInteraction` event from a control's name, action and type, leaving the caller free
 * to add parameters before sending.
 */
#include "services/analytics/ui/UIAnalyticsEventFactory.h"

AnalyticsEvent UIAnalyticsEventFactory::CreateUIEvent(std::string_view uiName, std::string_view uiAction,
                                                      std::string_view uiType) {
    using enum AnalyticsEventParameter;
    return AnalyticsEvent(AnalyticsEventName::uiInteraction)
        .AddParam(UIName, uiName)
        .AddParam(UIAction, uiAction)
        .AddParam(UIType, uiType);
}
