/*
 * Listens for successful purchases in the purchase overlay and sends an event for lives or for a
 * booster. The services come through `AssignServices`, called from outside or by `OnStart`, and
 * the handler then picks the factory by the item's class. The overlay's event belongs to no single
 * overlay object, so `OnDestroy` has to unsubscribe from it.
 */
#include "app/analytics/PurchasesData.h"

#include "app/MainController.h"
#include "app/analytics/AnalyticsDataUtils.h"
#include "app/analytics/GameplayData.h"
#include "app/analytics/PurchasesAnalyticsEventFactory.h"
#include "foundation/services/ServiceLocator.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/screens/PurchaseOverlay.h"
#include "host/scene/World.h"
#include "services/analytics/AnalyticsSuite.h"

namespace {

constexpr std::string_view Collector = "PurchasesData";

} // namespace

void PurchasesData::OnStart() {
    // A suite that is already set shows that `AssignServices` has run. With no main controller
    // either, nothing is subscribed here.
    if (analyticsSuite_) return;
    if (const Ref<MainController> main = MainController::instance()) AssignServices(main->serviceLocator());
}

void PurchasesData::AssignServices(IServiceLocator& serviceLocator) {
    mainController_ = serviceLocator.GetService<MainController>();
    analyticsSuite_ = serviceLocator.GetService<AnalyticsSuite>();
    // Makes a repeated call harmless: two subscriptions would report each purchase twice.
    PurchaseOverlay::PurchaseSuccess().Unsubscribe(this);
    PurchaseOverlay::PurchaseSuccess().Subscribe(this, &PurchasesData::OnPurchaseSuccess);
}

void PurchasesData::OnDestroy() {
    PurchaseOverlay::PurchaseSuccess().Unsubscribe(this);
}

void PurchasesData::OnPurchaseSuccess(const ItemDescription& item, int amount, const CostsDescription& costs,
                                      const Appointment* appointment) {
    using namespace PurchasesAnalyticsEventFactory;
    if (const auto* const lives = dynamic_cast<const LifeItemDescription*>(&item)) {
        AnalyticsDataUtils::TrySend(analyticsSuite_, Collector,
                                    [&] { return CreateLivesPurchased(*lives, amount, costs, appointment); });
        return;
    }
    // Any other item ends here without an event.
    if (!dynamic_cast<const BoosterItemDescription*>(&item) &&
        !dynamic_cast<const BlockBoosterItemDescription*>(&item))
        return;
    // A reference cast throws `std::bad_cast` instead of giving null, so a kind let through above
    // must be a resource item.
    const auto& booster = dynamic_cast<const ResourceItemDescription&>(item);
    AnalyticsDataUtils::TrySend(analyticsSuite_, Collector, [&] {
        // Null when no gameplay data is in the world, which the factory writes as a purchase
        // outside a match.
        return CreateBoosterPurchased(booster, amount, costs, World::Get().Find<GameplayData>().get());
    });
}
