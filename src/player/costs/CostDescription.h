#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "host/core/Describe.h"
#include "host/core/Ref.h"

class ItemDescription;
class LocalUser;
class SceneObject;
struct LocalUserNode;
struct ResourceCostDescription;

/// What a payment really took, in the order it took it.
using DeductedCosts = std::vector<ResourceCostDescription>;

/// A user's holdings on paper, for trying several costs in a row without taking anything.
class CostLedger {
public:
    explicit CostLedger(const LocalUser& user) : user_(user) {}

    int CountOf(const ItemDescription& item) const;
    bool TryTake(const ItemDescription& item, int count);

private:
    const LocalUser& user_;
    std::unordered_map<int, int> countsLeft_;
};

class IItemsDeductible {
public:
    virtual ~IItemsDeductible() = default;

    /// The items that may be taken, in the order they would be.
    virtual std::vector<Ref<ItemDescription>> GetDeductibleItems() const = 0;
};

/// One line of a price.
struct CostDescription {
    virtual ~CostDescription() = default;

    virtual int GetCount() const { return 1; }
    virtual int GetOwnedCount(const LocalUser& user) const = 0;
    virtual bool CanAfford(const LocalUser& user) const { return GetOwnedCount(user) >= GetCount(); }

    /// Takes the cost on paper; false when the ledger has too little left.
    virtual bool TryReserve(CostLedger& ledger) const = 0;

    // These two take all of the cost or, when there is too little, nothing.
    virtual std::optional<DeductedCosts> TryDeduct(LocalUser& user) const = 0;
    virtual bool TryDeduct(LocalUserNode& record) const = 0;

    /// For a caller that has asked `CanAfford`.
    virtual DeductedCosts Deduct(LocalUser& user) const = 0;
    virtual void Refund(LocalUser& user) const = 0;

    virtual Ref<SceneObject> CreateIcon(SceneObject&) const { return {}; }

    virtual bool IsSameType(const CostDescription& other) const { return typeid(*this) == typeid(other); }

    // These change the cost: add into a clone, never into a description's own.
    virtual std::unique_ptr<CostDescription> Clone() const = 0;
    virtual void Add(const CostDescription& other) = 0;
    bool TryAdd(const CostDescription* other);
};

/// A number of one item.
struct ResourceCostDescription final : CostDescription, IItemsDeductible {
    static void Describe(TypeBuilder<ResourceCostDescription>& type);

    explicit ResourceCostDescription(Ref<ItemDescription> resourceItemDescription = {}, int count = 0)
        : count(count), resourceItemDescription(resourceItemDescription) {}

    int GetCount() const override { return count; }
    int GetOwnedCount(const LocalUser& user) const override;
    bool TryReserve(CostLedger& ledger) const override;
    std::optional<DeductedCosts> TryDeduct(LocalUser& user) const override;
    bool TryDeduct(LocalUserNode& record) const override;
    DeductedCosts Deduct(LocalUser& user) const override;
    void Refund(LocalUser& user) const override;
    Ref<SceneObject> CreateIcon(SceneObject& parent) const override;
    bool IsSameType(const CostDescription& other) const override;
    std::unique_ptr<CostDescription> Clone() const override;
    void Add(const CostDescription& other) override { count += other.GetCount(); }
    std::vector<Ref<ItemDescription>> GetDeductibleItems() const override {
        return {resourceItemDescription};
    }

    int count;
    Ref<ItemDescription> resourceItemDescription;
};
