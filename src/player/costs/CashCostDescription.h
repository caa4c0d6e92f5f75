#pragma once

#include "player/costs/CostDescription.h"

/// An amount of cash, paid from the promotional wallet first and from the paid one after that.
struct CashCostDescription final : CostDescription, IItemsDeductible {
    static void Describe(TypeBuilder<CashCostDescription>& type);

    explicit CashCostDescription(int count = 0) : count(count) {}

    int GetCount() const override { return count; }
    int GetOwnedCount(const LocalUser& user) const override;
    bool TryReserve(CostLedger& ledger) const override;
    std::optional<DeductedCosts> TryDeduct(LocalUser& user) const override;
    bool TryDeduct(LocalUserNode& record) const override;
    DeductedCosts Deduct(LocalUser& user) const override;

    /// Always to the promotional wallet.
    void Refund(LocalUser& user) const override;

    Ref<SceneObject> CreateIcon(SceneObject& parent) const override;
    std::unique_ptr<CostDescription> Clone() const override;
    void Add(const CostDescription& other) override { count += other.GetCount(); }
    std::vector<Ref<ItemDescription>> GetDeductibleItems() const override;

    int count;
};
