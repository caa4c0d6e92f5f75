#pragma once

#include "player/record/ItemNode.h"
#include "player/rewards/ResourceReward.h"
#include "services/ads/items/VideoAdItemDescription.h"

/// More of a level's rewards for watching an ad.
class BoostVideoAdItemDescription final : public VideoAdItemDescription {
public:
    static void Describe(TypeBuilder<BoostVideoAdItemDescription>& type);

    std::vector<Ref<ItemDescription>> eligibleItems;
    float boostFactor = 0;

    /// The rewards of the eligible items, multiplied. The others are left out.
    Rewards BoostRewards(const Rewards& rewards) const;

    std::shared_ptr<BaseItem> CreateItem() const override;
};

struct BoostVideoAdItemNode final : ItemNode {
    static void Describe(TypeBuilder<BoostVideoAdItemNode>& type);

    std::optional<std::string> matchId;
    NodeArray<ResourceRewardNode> rewards;
};

class BoostVideoAdItem final : public BaseItem {
public:
    explicit BoostVideoAdItem(const BoostVideoAdItemDescription& description) : BaseItem(description) {}

private:
    std::shared_ptr<ItemNode> WriteSaveDataImpl() const override {
        return std::make_shared<BoostVideoAdItemNode>();
    }
};
