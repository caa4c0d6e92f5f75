/*
 * Handles a price made of several lines as one payment. CanAfford reserves the lines one after
 * another on a shared CostLedger, and TryDeduct lets Deduct touch the user only when each
 * reservation succeeded. The other methods pick out lines by kind or validate the list.
 */
#include "player/costs/CostsDescription.h"

#include <algorithm>

#include "foundation/helpers/OfType.h"
#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"
#include "player/items/ItemDescription.h"

void CostsDescription::Describe(TypeBuilder<CostsDescription>& type) {
    type.Field("costs", &CostsDescription::costs);
}

std::vector<const ResourceCostDescription*> CostsDescription::resourceCosts() const {
    return OfType<const ResourceCostDescription>(costs);
}

std::vector<const CashCostDescription*> CostsDescription::cashCosts() const {
    return OfType<const CashCostDescription>(costs);
}

// Reads each resource line's item up to the match, so it needs a list that would pass Check.
const ResourceCostDescription* CostsDescription::FindResourceCost(int resourceId) const {
    return FirstOfType<const ResourceCostDescription>(
        costs, [&](const auto& cost) { return cost.resourceItemDescription->Id() == resourceId; });
}

// Asking each line by itself would not do: with 10 of an item held, lines of 6 and 5 pass singly
// but fail together. An empty list is affordable.
bool CostsDescription::CanAfford(const LocalUser& user) const {
    CostLedger ledger(user);
    return std::ranges::all_of(costs, [&](const auto& cost) { return cost->TryReserve(ledger); });
}

std::optional<DeductedCosts> CostsDescription::TryDeduct(LocalUser& user) const {
    return CanAfford(user) ? std::optional(Deduct(user)) : std::nullopt;
}

DeductedCosts CostsDescription::Deduct(LocalUser& user) const {
    DeductedCosts deducted;
    for (const auto& cost : costs) std::ranges::copy(cost->Deduct(user), std::back_inserter(deducted));
    return deducted;
}

// Gives back the listed price; it does not look at what an earlier Deduct returned.
void CostsDescription::Refund(LocalUser& user) const {
    for (const auto& cost : costs) cost->Refund(user);
}

// The null test has to come first, because GetCount is called through the pointer. A count of 0
// passes.
void CostsDescription::Check() const {
    for (const auto& cost : costs) {
        if (!cost || cost->GetCount() < 0) throw ArgumentException("a cost needs a count of 0 or more");
    }
    for (const ResourceCostDescription* const cost : resourceCosts()) {
        if (!cost->resourceItemDescription) throw ArgumentException("a cost needs a resourceItemDescription");
    }
}
