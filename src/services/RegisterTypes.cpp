#include "services/RegisterTypes.h"

#include "host/core/TypeBuilder.h"
#include "services/achievements/AchievementItem.h"
#include "services/ads/items/BoostVideoAdItem.h"
#include "services/ads/items/GiftVideoAdItem.h"
#include "services/ads/items/InterstitialVideoAdItem.h"
#include "services/ads/providers/FakeAdProvider.h"
#include "services/ads/providers/FakeAdView.h"
#include "services/analytics/AnalyticsEventSettingsDescription.h"
#include "services/analytics/ui/PurchaseLivesUIAnalyticsEventTrigger.h"
#include "services/analytics/ui/ToggleToButton.h"
#include "services/web/ConnectionValidator.h"
#include "services/web/PendingRequestNodes.h"
#include "services/web/WebRequestSettingsDescription.h"
#include "services/web/WebServiceRequest.h"

void RegisterServicesTypes(TypeRegistry& types) {
    // Achievements. The nodes' class names are written into save files, so they never change.
    types.Add<AchievementItemDescription, AchievementItemNode, AchievementNode, AchievementProgressNode>();

    // Ads
    types.Add<AdProviderGroupDescription, FakeAdProviderDescription, FakeAdView>();
    types.Add<InterstitialVideoAdItemDescription, GiftVideoAdItemDescription, BoostVideoAdItemDescription>();
    types.Add<InterstitialVideoAdItemNode, GiftVideoAdItemNode, BoostVideoAdItemNode>();

    // Analytics
    types.Add<AnalyticsEventSettingsDescription, UIAnalyticsEventTrigger,
              PurchaseLivesUIAnalyticsEventTrigger, ToggleToButton>();

    // Web services. Each kind of request is added too, so that a stored one can be made again.
    types.Add<WebServiceRequest, WebRequestSettingsDescription, PendingRequestsNode, ConnectionValidator>();
}
