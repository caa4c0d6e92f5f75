#pragma once

#include "player/rewards/RewardDescriptions.h"

/// What the player gets for something. Every `Create...` and `Apply...` rolls the list afresh, so to give the
/// same to both records, apply one roll's `Rewards` to each.
struct RewardsDescription {
    static void Describe(TypeBuilder<RewardsDescription>& type);

    std::vector<std::shared_ptr<RewardDescription>> rewards;

    int count() const { return static_cast<int>(rewards.size()); }

    /// Null when the list is empty.
    const RewardDescription* first() const { return rewards.empty() ? nullptr : rewards.front().get(); }

    std::vector<const ResourceRewardDescription*> resourceRewards() const;
    std::vector<const ResourceRangeRewardDescription*> resourceRangeRewards() const;
    std::vector<const WeightedResourceRangeRewardDescription*> weightedResourceRangeRewards() const;
    const ResourceRewardDescription* FindResourceReward(int resourceId) const;
    const ResourceRangeRewardDescription* FindResourceRangeReward(int resourceId) const;

    /// Looks only for plain and weighted ranges, not at chances.
    bool IsDeterministic() const;

    Rewards CreateRewards(const LocalUser& user) const;
    Rewards CreateRewards(const LocalUserNode& record) const;

    Rewards ApplyRewards(LocalUser& user) const;
    Rewards ApplyRewards(LocalUserNode& record, IdPoolInt32& uidPool) const;
    std::vector<RewardResult> ApplyRewardsGetItems(LocalUser& user) const;

    /// Throws when an entry makes no sense.
    void Check() const;
};
