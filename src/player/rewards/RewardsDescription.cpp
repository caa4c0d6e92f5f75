/*
 * Rolls whole reward lists, applies the results and offers typed lookups over the entries.
 * Applying has two phases: the list is rolled completely against the current state, and only then
 * are the rewards handed out. So an entry meant for owners does not see an item granted by an
 * earlier entry of the same list. The live user and the saved record follow the same path through
 * one template, and the rolled rewards are returned so that a caller can show them or apply them
 * elsewhere.
 */
#include "player/rewards/RewardsDescription.h"

#include "host/core/TypeBuilder.h"
#include "player/record/LocalUserNodeExtensions.h"

namespace {

// The record type selects the CreateReward overload, so both kinds of record share this loop.
// Entries keep their order, and those that roll nothing are dropped, so the result can be shorter
// than the list or empty.
template <class Record>
Rewards RollFor(const Record& record, const RewardsDescription& list) {
    Rewards rolled;
    for (const auto& entry : list.rewards) {
        if (auto reward = entry->CreateReward(record)) rolled.push_back(std::move(reward));
    }
    return rolled;
}

auto IsOfItem(int id) {
    // Takes the common base of the single-item lines, so the same test serves fixed and ranged
    // entries. It dereferences the item, which Check requires to be set.
    return [id](const BaseResourceRewardDescription& entry) {
        return entry.resourceItemDescription->Id() == id;
    };
}

} // namespace

void RewardsDescription::Describe(TypeBuilder<RewardsDescription>& type) {
    type.Field("rewards", &RewardsDescription::rewards);
}

std::vector<const ResourceRewardDescription*> RewardsDescription::resourceRewards() const {
    return OfType<const ResourceRewardDescription>(rewards);
}

std::vector<const ResourceRangeRewardDescription*> RewardsDescription::resourceRangeRewards() const {
    return OfType<const ResourceRangeRewardDescription>(rewards);
}

std::vector<const WeightedResourceRangeRewardDescription*> RewardsDescription::weightedResourceRangeRewards()
    const {
    return OfType<const WeightedResourceRangeRewardDescription>(rewards);
}

const ResourceRewardDescription* RewardsDescription::FindResourceReward(int resourceId) const {
    // Gives the first match in list order, or null. The owned kinds are separate types and are not
    // found here.
    return FirstOfType<const ResourceRewardDescription>(rewards, IsOfItem(resourceId));
}

const ResourceRangeRewardDescription* RewardsDescription::FindResourceRangeReward(int resourceId) const {
    return FirstOfType<const ResourceRangeRewardDescription>(rewards, IsOfItem(resourceId));
}

bool RewardsDescription::IsDeterministic() const {
    return resourceRangeRewards().empty() && weightedResourceRangeRewards().empty();
}

Rewards RewardsDescription::CreateRewards(const LocalUser& user) const {
    return RollFor(user, *this);
}

Rewards RewardsDescription::CreateRewards(const LocalUserNode& record) const {
    return RollFor(record, *this);
}

Rewards RewardsDescription::ApplyRewards(LocalUser& user) const {
    // Rolled once and kept: calling CreateRewards again for the return value would give a
    // different result from the one applied.
    Rewards rolled = CreateRewards(user);
    for (const auto& reward : rolled) reward->Apply(user);
    return rolled;
}

Rewards RewardsDescription::ApplyRewards(LocalUserNode& record, IdPoolInt32& uidPool) const {
    Rewards rolled = CreateRewards(record);
    // Hands over the rolled list as a whole, with the id pool, instead of applying the rewards one
    // by one here.
    LocalUserNodeExtensions::AddRewards(record, rolled, uidPool);
    return rolled;
}

std::vector<RewardResult> RewardsDescription::ApplyRewardsGetItems(LocalUser& user) const {
    std::vector<RewardResult> results;
    // The range is evaluated once, before the first reward is applied, so these rolls also see the
    // user as it was. Each result pairs a reward with the items that its own Apply returned.
    for (const auto& reward : CreateRewards(user)) results.push_back({reward, reward->Apply(user)});
    return results;
}

void RewardsDescription::Check() const {
    for (const auto& entry : rewards) {
        // The null test must stay on the left, as it keeps GetCount from being called on an empty
        // entry. For a range GetCount is the minimum, so 0 to 5 passes and -1 to 5 throws.
        if (!entry || entry->GetCount() < 0) throw ArgumentException("a reward needs a count of 0 or more");
        entry->Check();
    }
}
