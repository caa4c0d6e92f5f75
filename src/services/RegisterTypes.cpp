#include "services/RegisterTypes.h"

#include "host/core/TypeBuilder.h"
#include "services/ads/items/BoostVideoAdItem.h"
#include "services/ads/items/GiftVideoAdItem.h"
#include "services/ads/items/InterstitialVideoAdItem.h"
#include "services/ads/providers/FakeAdProvider.h"
#include "services/ads/providers/FakeAdView.h"
#include "services/analytics/AnalyticsEventSettingsDescription.h"
#include "services/analytics/ui/PurchaseLivesUIAnalyticsEventTrigger.h"
#include "services/analytics/ui/ToggleToButton.h"

void RegisterServicesTypes(TypeRegistry& types) {
    // Ads
    types.Add<AdProviderGroupDescription, FakeAdProviderDescription, FakeAdView>();
    types.Add<InterstitialVideoAdItemDescription, GiftVideoAdItemDescription, BoostVideoAdItemDescription>();
    types.Add<InterstitialVideoAdItemNode, GiftVideoAdItemNode, BoostVideoAdItemNode>();

    // Analytics
    types.Add<AnalyticsEventSettingsDescription, UIAnalyticsEventTrigger,
              PurchaseLivesUIAnalyticsEventTrigger, ToggleToButton>();
}
