/*
 * Gives a count of one item either to the live user or to the saved record, and converts the
 * reward to and from a node. The node carries the item's id in place of its description.
 */
#include "player/rewards/ResourceReward.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "host/core/TypeBuilder.h"
#include "player/items/LocalUser.h"
#include "player/record/LocalUserNodeExtensions.h"

void ResourceRewardNode::Describe(TypeBuilder<ResourceRewardNode>& type) {
    type.Base<RewardNode>().Field("count", &ResourceRewardNode::count).Field("id", &ResourceRewardNode::id);
}

Items ResourceReward::Apply(LocalUser& user) const {
    return user.AddItem(*itemDescription, count);
}

void ResourceReward::Apply(LocalUserNode& record, IdPoolInt32& uidPool) const {
    // Takes the id pool as well, since the record is changed directly and not through a LocalUser.
    LocalUserNodeExtensions::AddItem(record, *itemDescription, uidPool, count);
}

std::shared_ptr<INode> ResourceReward::ToNode() const {
    auto node = std::make_shared<ResourceRewardNode>();
    node->id = itemDescription->Id();
    node->count = count;
    return node;
}

void ResourceReward::FromNode(const INode& node) {
    const auto& saved = NodeAs<ResourceRewardNode>(node);
    // The description is looked up by id, so the database must be in place before a saved reward
    // is read.
    itemDescription = DescriptionDatabase::instance()->FindDescription<ItemDescription>(saved.id);
    count = saved.count;
}
