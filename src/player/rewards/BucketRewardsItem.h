#pragma once

#include <map>

#include "player/record/ItemNode.h"
#include "player/rewards/RewardsDescription.h"

struct BucketRewardsEntryDescription : RewardsDescription {
    static void Describe(TypeBuilder<BucketRewardsEntryDescription>& type);

    int id = 0;

    /// How often it can be looted between two resets, and also its weight in a pick.
    int weight = 0;
};

class BucketRewardsItemDescription final : public ItemDescription {
public:
    static void Describe(TypeBuilder<BucketRewardsItemDescription>& type);

    std::vector<BucketRewardsEntryDescription> rewardsEntries;

    /// The bucket starts over after this many loots.
    int resetCount = 0;

    const BucketRewardsEntryDescription* GetRewardsEntryById(int id) const;

    std::shared_ptr<BaseItem> CreateItem() const override;
    void Check() const override;
};

struct BucketRewardEntryNode final : INode {
    static void Describe(TypeBuilder<BucketRewardEntryNode>& type);

    int id = 0;
    int count = 0;
};

struct BucketRewardsItemNode final : ItemNode {
    static void Describe(TypeBuilder<BucketRewardsItemNode>& type);

    NodeArray<BucketRewardEntryNode> rewardEntries;
};

/// How often one entry has been looted since the last reset.
struct BucketRewardsEntry final : INodeSerializable {
    explicit BucketRewardsEntry(const BucketRewardsEntryDescription& description)
        : description(description) {}

    int id() const { return description.id; }
    bool IsEmpty() const { return count >= description.weight; }
    void LootRewards() { count += IsEmpty() ? 0 : 1; }

    std::shared_ptr<INode> ToNode() const override;
    void FromNode(const INode& node) override;

    const BucketRewardsEntryDescription& description;
    int count = 0;
};

/// Deals out reward lists without putting them back, until it is empty or has dealt enough; then starts over.
class BucketRewardsItem final : public BaseItem {
public:
    using Counts = std::map<const BucketRewardsEntryDescription*, int>;

    explicit BucketRewardsItem(const BucketRewardsItemDescription& description) : BaseItem(description) {}

    const BucketRewardsItemDescription& itemDescription() const override {
        return DescriptionAs<BucketRewardsItemDescription>();
    }

    std::vector<const BucketRewardsEntryDescription*> GetRewardsEntriesLeft() const;
    Counts GetRewardsEntryCountsLeft() const;
    Counts GetRewardsEntryCountsObtained() const;

    bool IsEmpty() const { return GetRewardsEntriesLeft().empty(); }
    bool ShouldReset() const;
    void Reset() { rewardsEntries_.clear(); }

    /// Throws for an id that the bucket does not have.
    void LootRewardsEntry(int rewardsEntryId);

    /// Loots one of the entries left, by weight; the caller grants its rewards. Null when none has any
    /// weight.
    const BucketRewardsEntryDescription* PickNextRewardsEntry();

private:
    std::shared_ptr<ItemNode> WriteSaveDataImpl() const override;
    void ReadSaveDataImpl(const ItemNode& node) override;

    BucketRewardsEntry& EntryOf(int id);

    std::map<int, BucketRewardsEntry> rewardsEntries_;
};
