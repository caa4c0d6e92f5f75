#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class AnalyticsEvent;
class AnalyticsSuite;

/// Reports a use of the control that it sits on: bind `TriggerEvent` to a click, or set `triggerOnEnable` on
/// a panel.
class UIAnalyticsEventTrigger : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<UIAnalyticsEventTrigger>& type);

    std::string uiName;
    std::string uiAction;
    std::string uiType;
    bool triggerOnEnable = false;

    void AssignServices(IServiceLocator& serviceLocator) override;

    /// Sends nothing until it has its services.
    void TriggerEvent();

protected:
    void OnEnable() override;
    virtual void AddParameters(AnalyticsEvent&) const {}

private:
    Ref<AnalyticsSuite> analyticsSuite_;
};
