#pragma once

#include <functional>
#include <optional>

#include "player/rewards/Reward.h"

/// One line of a reward list: a chance, and a rule for what is given.
struct RewardDescription {
    static void Describe(TypeBuilder<RewardDescription>& type);
    virtual ~RewardDescription() = default;

    // Each call rolls afresh, and gives null when nothing came of it.
    std::shared_ptr<Reward> CreateReward(const LocalUser& user) const;
    std::shared_ptr<Reward> CreateReward(const LocalUserNode& record) const;

    /// The least that a successful roll gives.
    virtual int GetCount() const { return 1; }
    virtual std::optional<std::string> GetName() const = 0;
    virtual Ref<SceneObject> CreateIcon(SceneObject&) const { return {}; }

    /// Throws when the values make no sense.
    virtual void Check() const = 0;

    float chance = 1;

protected:
    /// Asks whichever record the roll is for whether it has an item of that id.
    using HasItem = std::function<bool(int)>;

private:
    std::shared_ptr<Reward> Roll(const HasItem& hasItem) const;
    virtual std::shared_ptr<Reward> CreateRewardImpl(const HasItem& hasItem) const = 0;
};

/// A reward of one known item.
struct BaseResourceRewardDescription : RewardDescription {
    static void Describe(TypeBuilder<BaseResourceRewardDescription>& type);

    std::optional<std::string> GetName() const override { return resourceItemDescription->name(); }
    Ref<SceneObject> CreateIcon(SceneObject& parent) const override;
    void Check() const override;

    Ref<ItemDescription> resourceItemDescription;

    /// Given, but not shown when a level is won.
    bool isHidden = false;

private:
    std::shared_ptr<Reward> CreateRewardImpl(const HasItem& hasItem) const final;

    virtual int RollCount() const { return GetCount(); }
    virtual bool isOnlyForOwners() const { return false; }
};

struct ResourceRewardDescription final : BaseResourceRewardDescription {
    static void Describe(TypeBuilder<ResourceRewardDescription>& type);

    int GetCount() const override { return count; }

    int count = 1;
};

/// From `min` to `max`, both included.
struct ResourceRangeRewardDescription final : BaseResourceRewardDescription {
    static void Describe(TypeBuilder<ResourceRangeRewardDescription>& type);

    int GetCount() const override { return min; }

    int min = 0, max = 0;

private:
    int RollCount() const override;
};

/// Only for a player who already holds the item.
struct OwnedResourceRewardDescription final : BaseResourceRewardDescription {
    static void Describe(TypeBuilder<OwnedResourceRewardDescription>& type);

    int GetCount() const override { return count; }

    int count = 1;

private:
    bool isOnlyForOwners() const override { return true; }
};

struct OwnedResourceRangeRewardDescription final : BaseResourceRewardDescription {
    static void Describe(TypeBuilder<OwnedResourceRangeRewardDescription>& type);

    int GetCount() const override { return min; }

    int min = 0, max = 0;

private:
    int RollCount() const override;
    bool isOnlyForOwners() const override { return true; }
};

/// From `min` to `max` of one item out of several, picked by weight.
struct WeightedResourceRangeRewardDescription final : RewardDescription {
    static void Describe(TypeBuilder<WeightedResourceRangeRewardDescription>& type);

    int GetCount() const override { return min; }
    std::optional<std::string> GetName() const override { return std::nullopt; }
    void Check() const override;

    int min = 0, max = 0;
    std::vector<Ref<ItemDescription>> resourceItemDescriptions;
    std::vector<int> weights;

private:
    std::shared_ptr<Reward> CreateRewardImpl(const HasItem& hasItem) const override;
};
