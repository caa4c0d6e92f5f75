#pragma once

#include <string>
#include <vector>

#include "foundation/Names.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsProduct.h"

class Appointment;
class GameplayData;
class ItemDescription;
class LifeItemDescription;
class ResourceItemDescription;
struct CostsDescription;
struct ResourceCostDescription;

/// One line of a products list: a thing, and how many of it.
struct ProductCount {
    Ref<const Description> description;
    int count = 0;
};
using ProductCounts = std::vector<ProductCount>;

/// How spent and received things are written into an event.
namespace PurchasesDataAnalyticsEventExtensions {

/// Empty for a thing that analytics has no word for; such a thing cannot go into a products list.
std::string GetAnalyticsType(const Description& description);

/// Coins go in as a virtual currency, everything else as an item. Throws `ArgumentException` for a thing
/// without a name or an analytics type.
void AddProduct(AnalyticsProduct& product, const Description& description, int count);
AnalyticsProduct CreateProductsAnalytics(const ProductCounts& products);

void SetProductsSpent(AnalyticsEvent& event, const std::vector<const ResourceCostDescription*>& costs);
void SetProductsReceived(AnalyticsEvent& event, const ProductCounts& products);

/// One of each.
void SetProductsReceived(AnalyticsEvent& event, const std::vector<Ref<const Description>>& descriptions);

} // namespace PurchasesDataAnalyticsEventExtensions

/// The events of what the player bought with coins. Each throws `ArgumentException` as `AddProduct` does.
namespace PurchasesAnalyticsEventFactory {

/// `gameplay` is the level that the purchase was made in, if any.
AnalyticsEvent CreateBoosterPurchased(const ResourceItemDescription& item, int amount,
                                      const CostsDescription& costs, const GameplayData* gameplay);
AnalyticsEvent CreateLivesPurchased(const LifeItemDescription& item, int amount,
                                    const CostsDescription& costs, const Appointment* appointment);

} // namespace PurchasesAnalyticsEventFactory
