#pragma once

#include "services/analytics/ui/UIAnalyticsEventTrigger.h"

class IAccountManager;

/// Adds how long the player would have to wait for the next life.
class PurchaseLivesUIAnalyticsEventTrigger final : public UIAnalyticsEventTrigger {
public:
    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void AddParameters(AnalyticsEvent& event) const override;

    Ref<IAccountManager> accountManager_;
};
