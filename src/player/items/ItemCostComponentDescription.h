/*
 * Makes a price list one component of an item description and leaves affordability, payment and
 * validation to CostsDescription.
 */
#pragma once

#include "player/costs/CostsDescription.h"
#include "player/items/ItemComponent.h"

/// The price of an item that can be bought.
struct ItemCostComponentDescription final : ItemComponentDescription {
    static void Describe(TypeBuilder<ItemCostComponentDescription>& type);

    bool CanAfford(const LocalUser& user) const { return costs.CanAfford(user); }
    std::optional<DeductedCosts> TryDeduct(LocalUser& user) const { return costs.TryDeduct(user); }

    // ItemDescription::Check calls this for each component, so a bad price fails the whole item.
    void Check() const override { costs.Check(); }

    CostsDescription costs;
};
