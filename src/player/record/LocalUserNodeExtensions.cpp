/*
 * Adds, counts and removes items in the saved record, and applies costs and rewards to it. What
 * happens to an item depends on whether it has a stack: stacked items are changed through the
 * count of one node, others by adding or erasing whole nodes. Costs and rewards are handed the
 * record to change, except in AddRewardsToUserNode, which makes the item nodes itself. Nodes are
 * owned by the record's array, so a pointer found here must not be used once its node is removed.
 */
#include "player/record/LocalUserNodeExtensions.h"

#include <algorithm>

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "player/costs/CostsDescription.h"
#include "player/items/BaseItem.h"
#include "player/items/StackableComponent.h"
#include "player/rewards/ResourceReward.h"
#include "player/rewards/RewardsDescription.h"

using ItemNodeExtensions::FindComponent;
using StackableComponentNodeExtensions::AddCount;

namespace {

// Null both for an id that the database does not know and for an item without a stack; callers
// must handle either.
const StackableComponentDescription* FindStackDescription(int itemId) {
    const auto description = DescriptionDatabase::instance()->FindDescription<ItemDescription>(itemId);
    return description ? description->FindComponentDescription<StackableComponentDescription>() : nullptr;
}

StackableComponentNode& RequireStack(const ItemNode& node) {
    if (auto* const stack = FindComponent<StackableComponentNode>(node)) return *stack;
    throw InvalidOperationException("The saved item " + std::to_string(node.id) + " has no stack.");
}

} // namespace

namespace LocalUserNodeExtensions {

std::vector<ItemNode*> FindItems(const LocalUserNode& record, int itemDescriptionId) {
    std::vector<ItemNode*> found = FindItems<ItemNode>(record);
    std::erase_if(found, [&](const ItemNode* node) { return node->id != itemDescriptionId; });
    return found;
}

ItemNode* FindItemByUid(const LocalUserNode& record, int uid) {
    return FindItem(record, [uid](const ItemNode& node) { return node.uid == uid; });
}

// A stack holding 30 gives 30, three separate items without stacks give 3, and an item that is not
// held gives 0.
int GetItemCount(const LocalUserNode& record, const ItemDescription& description) {
    const auto* const stack = FindItemComponent<StackableComponentNode>(record, description.Id());
    return stack ? stack->count : static_cast<int>(FindItems(record, description.Id()).size());
}

std::vector<ItemNode*> AddItem(LocalUserNode& record, const ItemDescription& description,
                               IdPoolInt32& uidPool, int count) {
    const auto* const stack = description.FindComponentDescription<StackableComponentDescription>();
    // Only a stackable item can join a held one. Otherwise new nodes are made, each with a uid
    // from the pool.
    if (ItemNode* const held = stack ? FindItem(record, description.Id()) : nullptr) {
        AddCount(RequireStack(*held), *stack, count);
        return {held};
    }
    std::vector<ItemNode*> added;
    for (const auto& item : description.CreateItems(count)) {
        added.push_back(&AppendNode(record.items, item->WriteItemNode(uidPool)));
    }
    return added;
}

void AddItem(LocalUserNode& record, std::shared_ptr<ItemNode> node) {
    // Points into the given node, which the parameter keeps alive until its count has been added
    // below.
    const auto* const given = FindComponent<StackableComponentNode>(*node);
    const ItemNode* const held = given ? FindItem(record, node->id) : nullptr;
    if (!held) {
        AppendNode(record.items, std::move(node));
        return;
    }
    const StackableComponentDescription* const stack = FindStackDescription(held->id);
    // Only the count is carried over; the given node and its uid do not enter the record. When no
    // stack description is found, a default one does the clamping.
    AddCount(RequireStack(*held), stack ? *stack : StackableComponentDescription(), given->count);
}

void AddItem(LocalUserNode& record, const BaseItem& item) {
    AddItem(record, item.WriteItemNode());
}

ItemNode& FindOrCreateItem(LocalUserNode& record, const ItemDescription& description, IdPoolInt32& uidPool) {
    ItemNode* const held = FindItem(record, description.Id());
    // Taking the front relies on CreateItems giving at least one item for a count of 1.
    return held ? *held : *AddItem(record, description, uidPool, 1).front();
}

bool TryRemoveItem(LocalUserNode& record, const ItemDescription& description, int removeCount) {
    const std::vector<ItemNode*> held = FindItems(record, description.Id());
    if (const auto* const stackDescription =
            description.FindComponentDescription<StackableComponentDescription>()) {
        auto* const stack = held.empty() ? nullptr : FindComponent<StackableComponentNode>(*held.front());
        if (!stack || stack->count < removeCount) return false;
        // Widened before the sign is turned, so that negating cannot overflow.
        AddCount(*stack, *stackDescription, -std::int64_t{removeCount});
        // A permanent stack stays in the record at 0. This must come last, since erasing the node
        // may destroy the stack as well.
        if (stack->count == 0 && !stackDescription->permanent) RemoveItem(record, *held.front());
        return true;
    }
    if (std::ssize(held) < removeCount) return false;
    // Removes from the front. The pointers gathered earlier stay valid while the array shifts,
    // because each node is allocated separately.
    for (int i = 0; i < removeCount; ++i) RemoveItem(record, *held[i]);
    return true;
}

void RemoveItem(LocalUserNode& record, const ItemNode& node) {
    if (!record.items) return;
    // Matches by address rather than by id or uid, so exactly this node goes, and a node from
    // elsewhere changes nothing.
    const auto found =
        std::ranges::find_if(*record.items, [&](const auto& held) { return held.get() == &node; });
    if (found != record.items->end()) record.items->erase(found);
}

void RemoveItem(LocalUserNode& record, int id, int count) {
    const StackableComponentDescription* const description = FindStackDescription(id);
    // Works from the last node to the first. With ordinary stacks of 5 and 3 and a count of 6, the
    // 3 is used up and erased, then 3 more are taken from the 5, leaving 2.
    for (std::vector<ItemNode*> held = FindItems(record, id); !held.empty() && count > 0; held.pop_back()) {
        auto* const stack = FindComponent<StackableComponentNode>(*held.back());
        // An item without a stack is worth one unit. The loop condition keeps count above 0, which
        // clamp needs for its upper bound, and a negative saved count yields nothing.
        const int taken = stack ? std::clamp(stack->count, 0, count) : 1;
        count -= taken;
        if (stack) stack->count -= taken;
        // Without a stack description the item is treated as not permanent, so its emptied stack
        // is erased.
        const bool stays = stack && (stack->count > 0 || (description && description->permanent));
        if (!stays) RemoveItem(record, *held.back());
    }
}

void DeductCosts(LocalUserNode& record, const CostsDescription& costs) {
    // Each cost is tried on its own, so one that fails does not hold back those after it.
    for (const auto& cost : costs.costs) cost->TryDeduct(record);
}

void DeductItemCost(LocalUserNode& record, const ItemDescription& description) {
    if (const CostsDescription* const costs = description.GetCosts()) DeductCosts(record, *costs);
}

void AddRewards(LocalUserNode& record, std::span<const std::shared_ptr<Reward>> rewards,
                IdPoolInt32& uidPool) {
    for (const auto& reward : rewards) reward->Apply(record, uidPool);
}

void AddRewards(LocalUserNode& record, std::span<const std::shared_ptr<RewardNode>> rewards,
                IdPoolInt32& uidPool) {
    for (const auto& node : rewards) {
        // Nodes of any other kind are skipped, and so are null ones, since the cast gives null for
        // them.
        if (const auto* const resource = dynamic_cast<const ResourceRewardNode*>(node.get())) {
            ResourceReward(*resource).Apply(record, uidPool);
        }
    }
}

std::vector<std::shared_ptr<ItemNode>> AddRewardsToUserNode(LocalUserNode& record, const LocalUser& user,
                                                            const RewardsDescription& rewards,
                                                            IdPoolInt32& uidPool) {
    std::vector<std::shared_ptr<ItemNode>> nodes;
    for (const auto& reward : rewards.CreateRewards(user)) {
        const auto* const resource = dynamic_cast<const ResourceReward*>(reward.get());
        if (!resource) continue;
        // The record and the returned list share a node that was appended. When it joined a held
        // stack instead, the returned node is not part of the record.
        for (const auto& item : resource->CreateItems())
            AddItem(record, nodes.emplace_back(item->WriteItemNode(uidPool)));
    }
    return nodes;
}

} // namespace LocalUserNodeExtensions
