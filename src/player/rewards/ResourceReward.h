/*
 * Defines the reward that stands for an item and a count, with the node that stores it. It can be
 * built from a description or straight from a saved node.
 */
#pragma once

#include "player/rewards/Reward.h"

struct RewardNode : INode {
    static void Describe(TypeBuilder<RewardNode>&) {}
};

struct ResourceRewardNode final : RewardNode {
    static void Describe(TypeBuilder<ResourceRewardNode>& type);

    int count = 0;

    /// The id of the item's description.
    int id = 0;
};

/// A number of one item.
class ResourceReward final : public Reward {
public:
    ResourceReward(Ref<ItemDescription> itemDescription, int count) : Reward(itemDescription, count) {}
    // The base starts with no item and a count of 0, which FromNode replaces at once. The virtual
    // call is sound here because the class is final and its base is already built.
    explicit ResourceReward(const ResourceRewardNode& node) : Reward({}, 0) { FromNode(node); }

    const Ref<ItemDescription>& resourceItemDescription() const { return itemDescription; }

    Items Apply(LocalUser& user) const override;
    void Apply(LocalUserNode& record, IdPoolInt32& uidPool) const override;

    /// Fresh items that nobody holds.
    Items CreateItems() const { return itemDescription->CreateItems(count); }

    std::shared_ptr<INode> ToNode() const override;
    void FromNode(const INode& node) override;
};
