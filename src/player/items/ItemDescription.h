#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/descriptions/CheckedName.h"
#include "foundation/descriptions/Description.h"
#include "foundation/helpers/OfType.h"
#include "player/costs/CostsDescription.h"
#include "player/items/ItemComponent.h"

/// One kind of thing that a player can hold: a currency, a booster, an area, a level pack.
class ItemDescription : public Description {
public:
    static void Describe(TypeBuilder<ItemDescription>& type);

    std::vector<std::unique_ptr<ItemComponentDescription>> componentDescriptions;
    TextKey displayName;
    TextKey description;

    // Both are text keys.
    virtual std::string tooltipTitle() const { return displayName; }
    virtual std::string tooltipDescription() const { return displayName + "Tooltip"; }

    /// A fresh item that nobody holds.
    virtual std::shared_ptr<BaseItem> CreateItem() const;

    /// `count` fresh units: one stack of them, or that many items.
    std::vector<std::shared_ptr<BaseItem>> CreateItems(int count) const;

    // Each activates the container and gives the icon, or nothing when the description has no such icon.
    virtual Ref<SceneObject> CreateIcon(SceneObject& parent) const;
    virtual Ref<SceneObject> CreateSpriteIcon(SceneObject& spriteIconContainer) const;

    /// Prefers the sprite icon, and deactivates the container that it does not use.
    Ref<SceneObject> CreateIcon(SceneObject& iconContainer, SceneObject& spriteIconContainer) const;

    template <class T>
    std::vector<const T*> FindComponentDescriptions() const {
        return OfType<const T>(componentDescriptions);
    }

    /// The first of that kind, and with that id if one is given; or null.
    template <class T>
    const T* FindComponentDescription(std::optional<int> id = {}) const {
        return FirstOfType<const T>(componentDescriptions,
                                    [id](const T& found) { return !id || found.id == *id; });
    }

    template <class T>
    bool HasComponentDescription() const {
        return FindComponentDescription<T>() != nullptr;
    }

    int GetNextComponentId() const;

    /// Null for an item that cannot be bought.
    const CostsDescription* GetCosts() const;
    bool IsPurchasable() const { return GetCosts() != nullptr; }
    bool CanAffordCost(const LocalUser& user) const;
    std::optional<DeductedCosts> TryDeductCost(LocalUser& user) const;

    void Check() const override;

protected:
    /// For `Check`: a refill and a recharge both fill the stack to its maximum.
    void RequireLimitedStack() const;
};

/// An item that is used up one at a time and bought again by the stack.
class ResourceItemDescription : public ItemDescription {
public:
    static void Describe(TypeBuilder<ResourceItemDescription>& type);

    CostsDescription refillCosts;

    void Check() const override;

protected:
    ResourceItemDescription() = default;
};

/// A stack that fills up again over time.
class RechargeableItemDescription : public ItemDescription {
public:
    static void Describe(TypeBuilder<RechargeableItemDescription>& type);

    void Check() const override;

protected:
    RechargeableItemDescription() = default;
};

class LifeItemDescription final : public RechargeableItemDescription {};
