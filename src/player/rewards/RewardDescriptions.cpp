/*
 * Rolls lines of a reward list into concrete rewards. The public overloads differ only in how they
 * look up owned items; both go through Roll, which tests the chance and then leaves the item and
 * count to the subclass. Single-item lines share one implementation and vary by their count and by
 * whether the player must own the item, while the weighted line draws its item from a list. A null
 * result means that nothing was won, not that something failed.
 */
#include "player/rewards/RewardDescriptions.h"

#include "foundation/helpers/RandomUtils.h"
#include "host/core/TypeBuilder.h"
#include "player/items/LocalUser.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/rewards/ResourceReward.h"

namespace {

// Both ends can come up. For 2 to 4 the draw is 1, 2 or 3, and adding one gives 2, 3 or 4. The
// minimum must be above the smallest int, or the subtraction overflows.
int RollInclusive(int min, int max) {
    // Shifted down by one, so that the largest int can be the maximum.
    return RandomUtils::RangeInt(min - 1, max) + 1;
}

} // namespace

void RewardDescription::Describe(TypeBuilder<RewardDescription>& type) {
    type.Field("chance", &RewardDescription::chance);
}

std::shared_ptr<Reward> RewardDescription::CreateReward(const LocalUser& user) const {
    // The lambda captures the user by reference, which is fine because Roll uses it before
    // returning and does not keep it.
    return Roll([&](int id) { return user.HasItem(id); });
}

std::shared_ptr<Reward> RewardDescription::CreateReward(const LocalUserNode& record) const {
    // Asks the saved record instead of the live user, so ownership is judged by the same data that
    // the reward will be added to.
    return Roll([&](int id) { return LocalUserNodeExtensions::FindItem(record, id) != nullptr; });
}

std::shared_ptr<Reward> RewardDescription::Roll(const HasItem& hasItem) const {
    // The chance is tested first, so a failed roll draws neither an item nor a count.
    return RandomUtils::RandomChance(chance) ? CreateRewardImpl(hasItem) : nullptr;
}

void BaseResourceRewardDescription::Describe(TypeBuilder<BaseResourceRewardDescription>& type) {
    type.Base<RewardDescription>()
        .Field("resourceItemDescription", &BaseResourceRewardDescription::resourceItemDescription)
        .Field("isHidden", &BaseResourceRewardDescription::isHidden);
}

Ref<SceneObject> BaseResourceRewardDescription::CreateIcon(SceneObject& parent) const {
    return resourceItemDescription->CreateIcon(parent);
}

void BaseResourceRewardDescription::Check() const {
    // The other methods dereference the item without testing it, so this has to pass before they
    // are used.
    if (!resourceItemDescription) throw ArgumentException("a reward needs a resourceItemDescription");
}

std::shared_ptr<Reward> BaseResourceRewardDescription::CreateRewardImpl(const HasItem& hasItem) const {
    // Ownership matters only to the owned kinds; for the others the lookup is skipped. It comes
    // before the count is rolled, so a player without the item gets null and not a reward of 0.
    if (isOnlyForOwners() && !hasItem(resourceItemDescription->Id())) return nullptr;
    return std::make_shared<ResourceReward>(resourceItemDescription, RollCount());
}

void ResourceRewardDescription::Describe(TypeBuilder<ResourceRewardDescription>& type) {
    type.Base<BaseResourceRewardDescription>().Field("count", &ResourceRewardDescription::count);
}

void ResourceRangeRewardDescription::Describe(TypeBuilder<ResourceRangeRewardDescription>& type) {
    type.Base<BaseResourceRewardDescription>()
        .Field("min", &ResourceRangeRewardDescription::min)
        .Field("max", &ResourceRangeRewardDescription::max);
}

int ResourceRangeRewardDescription::RollCount() const {
    // GetCount returns just the minimum here, so the roll has to be overridden for the maximum to
    // count.
    return RollInclusive(min, max);
}

void OwnedResourceRewardDescription::Describe(TypeBuilder<OwnedResourceRewardDescription>& type) {
    type.Base<BaseResourceRewardDescription>().Field("count", &OwnedResourceRewardDescription::count);
}

void OwnedResourceRangeRewardDescription::Describe(TypeBuilder<OwnedResourceRangeRewardDescription>& type) {
    type.Base<BaseResourceRewardDescription>()
        .Field("min", &OwnedResourceRangeRewardDescription::min)
        .Field("max", &OwnedResourceRangeRewardDescription::max);
}

int OwnedResourceRangeRewardDescription::RollCount() const {
    return RollInclusive(min, max);
}

void WeightedResourceRangeRewardDescription::Describe(
    TypeBuilder<WeightedResourceRangeRewardDescription>& type) {
    using Self = WeightedResourceRangeRewardDescription;
    type.Base<RewardDescription>()
        .Field("min", &Self::min)
        .Field("max", &Self::max)
        .Field("resourceItemDescriptions", &Self::resourceItemDescriptions)
        .Field("weights", &Self::weights);
}

void WeightedResourceRangeRewardDescription::Check() const {
    // The two lists are matched by position: weights 1 and 3 belong to the first and second item,
    // and the second is drawn three times as often.
    if (weights.size() != resourceItemDescriptions.size()) {
        throw ArgumentException("a weighted reward needs one weight for each of its items");
    }
}

std::shared_ptr<Reward> WeightedResourceRangeRewardDescription::CreateRewardImpl(const HasItem&) const {
    // The count is drawn before the item, even if no item follows. Swapping the two draws would
    // change the results for a given random sequence.
    const int count = RollInclusive(min, max);
    const int index = RandomUtils::PickRandomWeightEntry(weights);
    // A negative index means that no item could be drawn. The upper bound guards the item list in
    // case there are more weights than items, which Check rejects.
    if (index < 0 || index >= std::ssize(resourceItemDescriptions)) return nullptr;
    return std::make_shared<ResourceReward>(resourceItemDescriptions[index], count);
}
