/*
 * Writes what a purchase cost and what it brought into analytics events. Things and their counts
 * pass through `AddProduct`, which picks the analytics type and the form of each entry, into an
 * `AnalyticsProduct` whose dictionary becomes one event parameter. Spent and received lists share
 * that path, so a change to the type rules reaches both. No state is kept between calls.
 */
#include "app/analytics/PurchasesAnalyticsEventFactory.h"

#include "app/analytics/GameplayAnalyticsEventFactory.h"
#include "app/analytics/GameplayData.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/boosters/ContinueDescription.h"
#include "player/costs/Appointment.h"
#include "player/costs/CostsDescription.h"
#include "player/items/ItemIdConstants.h"

namespace PurchasesDataAnalyticsEventExtensions {

std::string GetAnalyticsType(const Description& description) {
    using namespace ItemIdConstants;
    // The ids are checked before the classes, so a currency gets its own word whatever its class
    // is.
    switch (description.Id()) {
        case LIFE_CURRENCY_ID: return "Life";
        case STAR_CURRENCY_ID: return "Star";
        case COIN_CURRENCY_ID: return "EARNED";
        default: break;
    }
    if (dynamic_cast<const BoosterItemDescription*>(&description)) return "In-Level Boosters";
    if (dynamic_cast<const BlockBoosterItemDescription*>(&description)) return "Pre-Level Boosters";
    if (dynamic_cast<const ContinueDescription*>(&description)) return "Continue";
    return "";
}

void AddProduct(AnalyticsProduct& product, const Description& description, int count) {
    const std::string type = GetAnalyticsType(description);
    // The same id picks the type above, so a virtual currency goes in as "EARNED": 100 coins
    // become a currency entry of 100, while one life becomes an item entry of type "Life".
    if (description.Id() == ItemIdConstants::COIN_CURRENCY_ID) {
        product.AddVirtualCurrency(description.name(), type, count);
    } else {
        product.AddItem(description.name(), type, count);
    }
}

AnalyticsProduct CreateProductsAnalytics(const ProductCounts& products) {
    AnalyticsProduct product;
    // Each line needs a description. An exception from one entry abandons the whole list, and an
    // empty list gives a product with no entries.
    for (const ProductCount& each : products) AddProduct(product, *each.description, each.count);
    return product;
}

void SetProductsSpent(AnalyticsEvent& event, const std::vector<const ResourceCostDescription*>& costs) {
    // Costs are turned into product lines first, so that they follow the same type rules as
    // received things.
    ProductCounts spent;
    for (const ResourceCostDescription* const cost : costs)
        spent.push_back({cost->resourceItemDescription, cost->count});
    event.AddParam(AnalyticsEventParameter::productsSpent, CreateProductsAnalytics(spent).AsDictionary());
}

void SetProductsReceived(AnalyticsEvent& event, const ProductCounts& products) {
    event.AddParam(AnalyticsEventParameter::productsReceived,
                   CreateProductsAnalytics(products).AsDictionary());
}

void SetProductsReceived(AnalyticsEvent& event, const std::vector<Ref<const Description>>& descriptions) {
    ProductCounts received;
    // The same description given twice makes two lines of 1, not one line of 2.
    for (const Ref<const Description>& description : descriptions) received.push_back({description, 1});
    SetProductsReceived(event, received);
}

} // namespace PurchasesDataAnalyticsEventExtensions

namespace PurchasesAnalyticsEventFactory {

using namespace PurchasesDataAnalyticsEventExtensions;
using enum AnalyticsEventParameter;

AnalyticsEvent CreateBoosterPurchased(const ResourceItemDescription& item, int amount,
                                      const CostsDescription& costs, const GameplayData* gameplay) {
    AnalyticsEvent event(AnalyticsEventName::boosterPurchased);
    // `inMatch` is written either way; the match id follows only when there is a level to take it
    // from.
    event.AddParam(itemID, item.Id()).AddParam(inMatch, gameplay != nullptr);
    if (gameplay) GameplayDataAnalyticsEventExtensions::SetMatchId(event, *gameplay);
    SetProductsReceived(event, {{&item, amount}});
    SetProductsSpent(event, costs.resourceCosts());
    return event;
}

AnalyticsEvent CreateLivesPurchased(const LifeItemDescription& item, int amount,
                                    const CostsDescription& costs, const Appointment* appointment) {
    AnalyticsEvent event(AnalyticsEventName::livesPurchased);
    // Without an appointment the parameter is still written, as 0.
    event.AddParam(secondsTillNextLife, appointment ? appointment->duration : 0.0f);
    SetProductsReceived(event, {{&item, amount}});
    SetProductsSpent(event, costs.resourceCosts());
    return event;
}

} // namespace PurchasesAnalyticsEventFactory
