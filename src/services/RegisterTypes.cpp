#include "services/RegisterTypes.h"

#include "host/core/TypeBuilder.h"
#include "services/analytics/AnalyticsEventSettingsDescription.h"
#include "services/analytics/ui/PurchaseLivesUIAnalyticsEventTrigger.h"
#include "services/analytics/ui/ToggleToButton.h"

void RegisterServicesTypes(TypeRegistry& types) {
    // Analytics
    types.Add<AnalyticsEventSettingsDescription, UIAnalyticsEventTrigger,
              PurchaseLivesUIAnalyticsEventTrigger, ToggleToButton>();
}
