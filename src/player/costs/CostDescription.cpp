/*
 * Carries out price lines that ask for a number of one item, and the paper count used to test
 * several lines together. CostLedger keeps its own count of an item from the first take on and
 * lowers only that, so the user is untouched. The resource line then removes from a live user or a
 * saved record, and reports what it took as a list holding a copy of itself.
 */
#include "player/costs/CostDescription.h"

#include "host/core/TypeBuilder.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/record/LocalUserNodeExtensions.h"

// An item nothing was taken from yet has no entry, so its count comes from the user.
int CostLedger::CountOf(const ItemDescription& item) const {
    const auto left = countsLeft_.find(item.Id());
    return left != countsLeft_.end() ? left->second : user_.GetItemCount(item);
}

bool CostLedger::TryTake(const ItemDescription& item, int count) {
    // With 10 held, a cost of 6 leaves 4; a later cost of 5 of the same item fails here and the 4
    // stays.
    if (CountOf(item) < count) return false;
    const int left = CountOf(item) - count;
    // A stack that was saved above today's maximum drops to it with its first change.
    const auto* const stack = item.FindComponentDescription<StackableComponentDescription>();
    // With a maximum of 100, 120 held less 10 is entered as 100, so a second cost of 105 fails.
    countsLeft_[item.Id()] = stack ? stack->Clamp(left) : left;
    return true;
}

bool CostDescription::TryAdd(const CostDescription* other) {
    if (!other || !IsSameType(*other)) return false;
    Add(*other);
    return true;
}

void ResourceCostDescription::Describe(TypeBuilder<ResourceCostDescription>& type) {
    type.Base<CostDescription>()
        .Field("count", &ResourceCostDescription::count)
        .Field("resourceItemDescription", &ResourceCostDescription::resourceItemDescription);
}

int ResourceCostDescription::GetOwnedCount(const LocalUser& user) const {
    return user.GetItemCount(*resourceItemDescription);
}

bool ResourceCostDescription::TryReserve(CostLedger& ledger) const {
    return ledger.TryTake(*resourceItemDescription, count);
}

std::optional<DeductedCosts> ResourceCostDescription::TryDeduct(LocalUser& user) const {
    if (!user.TryRemoveItem(*resourceItemDescription, count)) return std::nullopt;
    return DeductedCosts{*this};
}

bool ResourceCostDescription::TryDeduct(LocalUserNode& record) const {
    return LocalUserNodeExtensions::TryRemoveItem(record, *resourceItemDescription, count);
}

DeductedCosts ResourceCostDescription::Deduct(LocalUser& user) const {
    // The result is not looked at, so the returned list holds true only if the user has enough.
    user.TryRemoveItem(*resourceItemDescription, count);
    return {*this};
}

void ResourceCostDescription::Refund(LocalUser& user) const {
    user.AddItem(*resourceItemDescription, count);
}

Ref<SceneObject> ResourceCostDescription::CreateIcon(SceneObject& parent) const {
    return resourceItemDescription->CreateIcon(parent);
}

// Add sums counts alone, so lines of different items must not match, or TryAdd would count one
// item as the other.
bool ResourceCostDescription::IsSameType(const CostDescription& other) const {
    const auto* const resource = dynamic_cast<const ResourceCostDescription*>(&other);
    return resource && resource->resourceItemDescription == resourceItemDescription;
}

std::unique_ptr<CostDescription> ResourceCostDescription::Clone() const {
    return std::make_unique<ResourceCostDescription>(*this);
}
