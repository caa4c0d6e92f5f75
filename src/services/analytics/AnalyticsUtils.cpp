/*
 * Helpers that fill or send analytics events and read balances for them. The connection variant
 * only picks the message and leaves the sending to `SendErrorAnalyticsEvent`.
 */
#include "services/analytics/AnalyticsUtils.h"

#include "host/platform/Device.h"
#include "host/platform/Platform.h"
#include "player/items/LocalUser.h"
#include "services/analytics/AnalyticsSuite.h"
#include "shell/settings/Prefs.h"

namespace AnalyticsUtils {

void SendErrorAnalyticsEvent(AnalyticsSuite& suite, const std::string& errorMessage) {
    suite.Send(AnalyticsEvent(AnalyticsEventName::error)
                   .AddParam(AnalyticsEventParameter::errorMessage, errorMessage));
}

void SendConnectionErrorAnalyticsEvent(AnalyticsSuite& suite, AnalyticsErrorMessage message) {
    // Asked at the time of the report, so a missing network overrides whatever cause the caller
    // gave.
    if (!Platform::Get().device->HasNetwork()) message = AnalyticsErrorMessage::NoNetworkConnection;
    SendErrorAnalyticsEvent(suite, EnumName(message));
}

void AddGameQualityAnalyticsParam(AnalyticsEvent& event) {
    event.AddParam(AnalyticsEventParameter::graphics, Prefs::GetGameQuality());
}

int GetBalance(const LocalUser& user, int itemId) {
    // Counts are asked by description, so the item has to be found by its id first.
    const std::shared_ptr<BaseItem> item = user.FindItem(itemId);
    return item ? user.GetItemCount(item->itemDescription()) : 0;
}

} // namespace AnalyticsUtils
