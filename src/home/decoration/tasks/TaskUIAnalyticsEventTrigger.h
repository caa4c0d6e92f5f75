#pragma once

#include "services/analytics/ui/UIAnalyticsEventTrigger.h"

class DecorationAreaController;

/// Also reports how far the active area has come, once there is one.
class TaskUIAnalyticsEventTrigger final : public UIAnalyticsEventTrigger {
public:
    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void AddParameters(AnalyticsEvent& event) const override;

    Ref<DecorationAreaController> areaController_;
};
