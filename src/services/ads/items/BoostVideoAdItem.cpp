/*
 * Describes the boost placement and its saved form, and works out the boosted rewards from a
 * level's rewards. The rewards passed in stay as they are.
 */
#include "services/ads/items/BoostVideoAdItem.h"

#include "host/core/Math.h"
#include "host/core/TypeBuilder.h"

void BoostVideoAdItemDescription::Describe(TypeBuilder<BoostVideoAdItemDescription>& type) {
    type.Base<VideoAdItemDescription>()
        .Field("eligibleItems", &BoostVideoAdItemDescription::eligibleItems)
        .Field("boostFactor", &BoostVideoAdItemDescription::boostFactor);
}

// Each result holds the whole multiplied count, not just the extra. With a factor of 1.5 and 10 of
// an eligible item, the list gets 15 of it. If nothing is eligible, the list is empty.
Rewards BoostVideoAdItemDescription::BoostRewards(const Rewards& rewards) const {
    Rewards boosted;
    // Rewards of other kinds than resources have no count to multiply here and are passed over.
    for (const ResourceReward* const reward : OfType<const ResourceReward>(rewards)) {
        const Ref<ItemDescription>& item = reward->resourceItemDescription();
        if (std::ranges::any_of(eligibleItems,
                                [&](const auto& eligible) { return eligible->Id() == item->Id(); }))
            boosted.push_back(std::make_shared<ResourceReward>(
                item, RoundToInt(boostFactor * static_cast<float>(reward->count))));
    }
    return boosted;
}

std::shared_ptr<BaseItem> BoostVideoAdItemDescription::CreateItem() const {
    return std::make_shared<BoostVideoAdItem>(*this);
}

void BoostVideoAdItemNode::Describe(TypeBuilder<BoostVideoAdItemNode>& type) {
    type.Base<ItemNode>()
        .Field("matchId", &BoostVideoAdItemNode::matchId)
        .Field("rewards", &BoostVideoAdItemNode::rewards);
}
