/*
 * Creates items and their icons from a description, answers questions about their price and
 * validates the description. Nearly all of it works by looking up components by type, so what an
 * item can do depends on which components it lists. The derived kinds run the base Check first and
 * then add their own demands on the stack and recharge components.
 */
#include "player/items/ItemDescription.h"

#include <algorithm>
#include <set>

#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "player/items/BaseItem.h"
#include "player/items/IconComponentDescriptions.h"
#include "player/items/ItemCostComponentDescription.h"
#include "player/items/RechargeableComponent.h"
#include "player/items/StackableComponent.h"

namespace {

// Without an icon the container is left exactly as it was. Otherwise it is switched on before the
// icon is made in it.
Ref<SceneObject> ShowIcon(const IconComponentDescription* icon, SceneObject& container) {
    if (!icon) return {};
    container.SetActive(true);
    return icon->CreateIcon(container);
}

} // namespace

void ItemDescription::Describe(TypeBuilder<ItemDescription>& type) {
    type.Base<Description>()
        .Field("componentDescriptions", &ItemDescription::componentDescriptions)
        .Field("displayName", &ItemDescription::displayName)
        .Field("description", &ItemDescription::description);
}

std::shared_ptr<BaseItem> ItemDescription::CreateItem() const {
    return std::make_shared<BaseItem>(*this);
}

std::vector<std::shared_ptr<BaseItem>> ItemDescription::CreateItems(int count) const {
    std::vector<std::shared_ptr<BaseItem>> items;
    if (HasComponentDescription<StackableComponentDescription>()) {
        // A stackable item comes as one object however large the count is: 5 gives one stack of 5,
        // where an item without a stack gives five objects.
        items.emplace_back(CreateItem())->stackableComponent()->SetCount(count);
    } else {
        for (int i = 0; i < count; ++i) items.push_back(CreateItem());
    }
    return items;
}

Ref<SceneObject> ItemDescription::CreateIcon(SceneObject& parent) const {
    // Takes the first icon component of either kind, so the order of the components decides when
    // an item has both.
    return ShowIcon(FindComponentDescription<IconComponentDescription>(), parent);
}

Ref<SceneObject> ItemDescription::CreateSpriteIcon(SceneObject& spriteIconContainer) const {
    return ShowIcon(FindComponentDescription<SpriteIconComponentDescription>(), spriteIconContainer);
}

Ref<SceneObject> ItemDescription::CreateIcon(SceneObject& iconContainer,
                                             SceneObject& spriteIconContainer) const {
    // The sprite is tried first, and its result decides which container is hidden. If there is
    // none, the fallback below switches iconContainer on when it finds another kind of icon.
    const Ref<SceneObject> spriteIcon = CreateSpriteIcon(spriteIconContainer);
    (spriteIcon ? iconContainer : spriteIconContainer).SetActive(false);
    return spriteIcon ? spriteIcon : CreateIcon(iconContainer);
}

int ItemDescription::GetNextComponentId() const {
    // Starting from 0 makes the first id 1. Gaps are not filled: ids 1, 2 and 5 give 6.
    int highest = 0;
    for (const auto* component : FindComponentDescriptions<ItemComponentDescription>()) {
        highest = std::max(highest, component->id);
    }
    return highest + 1;
}

const CostsDescription* ItemDescription::GetCosts() const {
    const auto* const price = FindComponentDescription<ItemCostComponentDescription>();
    return price ? &price->costs : nullptr;
}

bool ItemDescription::CanAffordCost(const LocalUser& user) const {
    // IsPurchasable comes first because GetCosts is null for an item without a price component.
    return IsPurchasable() && GetCosts()->CanAfford(user);
}

std::optional<DeductedCosts> ItemDescription::TryDeductCost(LocalUser& user) const {
    return IsPurchasable() ? GetCosts()->TryDeduct(user) : std::nullopt;
}

void ItemDescription::Check() const {
    std::set<int> ids;
    for (const auto* component : FindComponentDescriptions<ItemComponentDescription>()) {
        // Saved components are matched to an item's own by this id, so a shared id would send both
        // states to the first match.
        if (!ids.insert(component->id).second) {
            throw ArgumentException("two components have the id " + std::to_string(component->id) +
                                    "; the next free one is " + std::to_string(GetNextComponentId()));
        }
        component->Check();
    }
}

// A maxCount of 0 or less counts as no limit, which leaves nothing to fill up to.
void ItemDescription::RequireLimitedStack() const {
    const auto* const stack = FindComponentDescription<StackableComponentDescription>();
    if (!stack || stack->maxCount <= 0) {
        throw ArgumentException(
            "this item needs a StackableComponentDescription with a maxCount to fill up to");
    }
}

void ResourceItemDescription::Describe(TypeBuilder<ResourceItemDescription>& type) {
    type.Base<ItemDescription>().Field("refillCosts", &ResourceItemDescription::refillCosts);
}

void ResourceItemDescription::Check() const {
    ItemDescription::Check();
    refillCosts.Check();
    // Only an item with refill costs needs a limit; an empty list passes with any stack or none.
    if (refillCosts.count() > 0) RequireLimitedStack();
}

void RechargeableItemDescription::Describe(TypeBuilder<RechargeableItemDescription>& type) {
    type.Base<ItemDescription>();
}

void RechargeableItemDescription::Check() const {
    ItemDescription::Check();
    // Unlike a resource item, this kind needs the limited stack in every case.
    RequireLimitedStack();
    if (!HasComponentDescription<RechargeableComponentDescription>()) {
        throw ArgumentException("this item needs a RechargeableComponentDescription");
    }
}
