#pragma once

#include "player/costs/CashCostDescription.h"

/// The whole price of one thing. It is paid in full or not at all.
struct CostsDescription {
    static void Describe(TypeBuilder<CostsDescription>& type);

    std::vector<std::shared_ptr<CostDescription>> costs;

    int count() const { return static_cast<int>(costs.size()); }

    /// Null when the thing is free.
    const CostDescription* first() const { return costs.empty() ? nullptr : costs.front().get(); }

    std::vector<const ResourceCostDescription*> resourceCosts() const;
    std::vector<const CashCostDescription*> cashCosts() const;
    const ResourceCostDescription* FindResourceCost(int resourceId) const;

    /// Costs that draw on the same item count together.
    bool CanAfford(const LocalUser& user) const;
    std::optional<DeductedCosts> TryDeduct(LocalUser& user) const;

    /// For a caller that has asked `CanAfford`.
    DeductedCosts Deduct(LocalUser& user) const;
    void Refund(LocalUser& user) const;

    /// Throws for a cost that is empty, negative or of no item.
    void Check() const;
};
