#include "services/analytics/ui/PurchaseLivesUIAnalyticsEventTrigger.h"

#include "player/account/IAccountManager.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "player/items/RechargeableComponent.h"
#include "services/analytics/AnalyticsEvent.h"

void PurchaseLivesUIAnalyticsEventTrigger::AssignServices(IServiceLocator& serviceLocator) {
    UIAnalyticsEventTrigger::AssignServices(serviceLocator);
    accountManager_ = serviceLocator.GetService<IAccountManager>();
}

void PurchaseLivesUIAnalyticsEventTrigger::AddParameters(AnalyticsEvent& event) const {
    const auto lives = accountManager_->localUser()->FindItem(ItemIdConstants::LIFE_CURRENCY_ID);
    if (const RechargeableComponent* const recharge = lives ? lives->rechargeableComponent() : nullptr)
        event.AddParam(AnalyticsEventParameter::secondsTillNextLife,
                       recharge->appointment.GetTimeLeft(DateTime::DeviceNowUtc()));
}
