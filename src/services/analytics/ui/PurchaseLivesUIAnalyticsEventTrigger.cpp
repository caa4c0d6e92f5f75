/*
 * Extends the general UI event with the seconds left until the player's next life, read from the
 * recharge timer of the life item.
 */
#include "services/analytics/ui/PurchaseLivesUIAnalyticsEventTrigger.h"

#include "player/account/IAccountManager.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "player/items/RechargeableComponent.h"
#include "services/analytics/AnalyticsEvent.h"

void PurchaseLivesUIAnalyticsEventTrigger::AssignServices(IServiceLocator& serviceLocator) {
    // The base fetches the analytics suite; without it `TriggerEvent` would return before sending.
    UIAnalyticsEventTrigger::AssignServices(serviceLocator);
    accountManager_ = serviceLocator.GetService<IAccountManager>();
}

void PurchaseLivesUIAnalyticsEventTrigger::AddParameters(AnalyticsEvent& event) const {
    // A screen can show its control before the player has arrived, or after the player has gone.
    const Ref<LocalUser> user = accountManager_->localUser();
    const auto lives = user ? user->FindItem(ItemIdConstants::LIFE_CURRENCY_ID) : nullptr;
    // Without a user, a life item or its recharge component, the event still goes out, just
    // without this parameter.
    if (const RechargeableComponent* const recharge = lives ? lives->rechargeableComponent() : nullptr)
        event.AddParam(AnalyticsEventParameter::secondsTillNextLife,
                       recharge->appointment.GetTimeLeft(DateTime::DeviceNowUtc()));
}
