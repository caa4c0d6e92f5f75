/*
 * Sends an analytics event built from the component's described fields, either when `TriggerEvent`
 * is called or when the component is enabled. Derived classes add their own parameters through
 * `AddParameters`.
 */
#include "services/analytics/ui/UIAnalyticsEventTrigger.h"

#include "host/core/TypeBuilder.h"
#include "services/analytics/AnalyticsSuite.h"
#include "services/analytics/ui/UIAnalyticsEventFactory.h"

void UIAnalyticsEventTrigger::Describe(TypeBuilder<UIAnalyticsEventTrigger>& type) {
    type.Field("uiName", &UIAnalyticsEventTrigger::uiName)
        .Field("uiAction", &UIAnalyticsEventTrigger::uiAction)
        .Field("uiType", &UIAnalyticsEventTrigger::uiType)
        .Field("triggerOnEnable", &UIAnalyticsEventTrigger::triggerOnEnable)
        .Operation("TriggerEvent", &UIAnalyticsEventTrigger::TriggerEvent);
}

void UIAnalyticsEventTrigger::AssignServices(IServiceLocator& serviceLocator) {
    analyticsSuite_ = serviceLocator.GetService<AnalyticsSuite>();
}

void UIAnalyticsEventTrigger::TriggerEvent() {
    // `OnEnable` can lead here too, so the suite may not have been assigned yet.
    if (!analyticsSuite_) return;
    AnalyticsEvent event = UIAnalyticsEventFactory::CreateUIEvent(uiName, uiAction, uiType);
    // Must come before the send, which moves the event away.
    AddParameters(event);
    analyticsSuite_->Send(std::move(event));
}

void UIAnalyticsEventTrigger::OnEnable() {
    if (triggerOnEnable) TriggerEvent();
}
