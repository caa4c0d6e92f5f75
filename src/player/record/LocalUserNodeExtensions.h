#pragma once

#include <span>
#include <vector>

#include "player/record/ItemNodeExtensions.h"
#include "player/record/LocalUserNode.h"

class BaseItem;
class IdPoolInt32;
class ItemDescription;
class LocalUser;
class Reward;
struct CostsDescription;
struct RewardNode;
struct RewardsDescription;

/// What `LocalUser` does, done to the saved record; the two must come out alike. New items take their uids
/// from the record's pool. The pointers given out are into the record, and null where nothing is found.
namespace LocalUserNodeExtensions {

template <class T = ItemNode, std::predicate<T&> Predicate>
T* FindItem(const LocalUserNode& record, Predicate predicate) {
    return FirstOfType<T>(NodesOf(record.items), predicate);
}

template <class T>
T* FindItem(const LocalUserNode& record) {
    return FirstOfType<T>(NodesOf(record.items));
}

template <class T = ItemNode>
T* FindItem(const LocalUserNode& record, int itemDescriptionId) {
    return dynamic_cast<T*>(FindNodeById(record.items, itemDescriptionId));
}

template <class T>
std::vector<T*> FindItems(const LocalUserNode& record) {
    return OfType<T>(NodesOf(record.items));
}

std::vector<ItemNode*> FindItems(const LocalUserNode& record, int itemDescriptionId);
ItemNode* FindItemByUid(const LocalUserNode& record, int uid);

template <class T>
T* FindItemComponent(const LocalUserNode& record, int itemDescriptionId) {
    const ItemNode* const item = FindItem(record, itemDescriptionId);
    return item ? ItemNodeExtensions::FindComponent<T>(*item) : nullptr;
}

int GetItemCount(const LocalUserNode& record, const ItemDescription& description);

/// Gives the nodes that were made or raised.
std::vector<ItemNode*> AddItem(LocalUserNode& record, const ItemDescription& description,
                               IdPoolInt32& uidPool, int count);

/// A stack joins the one that the record holds, if it holds one.
void AddItem(LocalUserNode& record, std::shared_ptr<ItemNode> node);

/// The node keeps the item's own uid.
void AddItem(LocalUserNode& record, const BaseItem& item);

ItemNode& FindOrCreateItem(LocalUserNode& record, const ItemDescription& description, IdPoolInt32& uidPool);

template <class T>
T* FindOrCreateItem(LocalUserNode& record, const ItemDescription& description, IdPoolInt32& uidPool) {
    return dynamic_cast<T*>(&FindOrCreateItem(record, description, uidPool));
}

/// All of them or, when there are too few, none.
bool TryRemoveItem(LocalUserNode& record, const ItemDescription& description, int removeCount);

void RemoveItem(LocalUserNode& record, const ItemNode& node);

/// Takes up to `count` units, from the back of the record.
void RemoveItem(LocalUserNode& record, int id, int count);

template <class T, std::predicate<T&> Predicate>
void RemoveItems(LocalUserNode& record, Predicate predicate) {
    for (T* const node : FindItems<T>(record)) {
        if (predicate(*node)) RemoveItem(record, *node);
    }
}

/// Passes over what cannot be paid: the live record has been asked first.
void DeductCosts(LocalUserNode& record, const CostsDescription& costs);
void DeductItemCost(LocalUserNode& record, const ItemDescription& description);

void AddRewards(LocalUserNode& record, std::span<const std::shared_ptr<Reward>> rewards,
                IdPoolInt32& uidPool);
void AddRewards(LocalUserNode& record, std::span<const std::shared_ptr<RewardNode>> rewards,
                IdPoolInt32& uidPool);

/// Rolls the rewards for the live user but adds them to the record alone. Gives the rewarded items' nodes.
std::vector<std::shared_ptr<ItemNode>> AddRewardsToUserNode(LocalUserNode& record, const LocalUser& user,
                                                            const RewardsDescription& rewards,
                                                            IdPoolInt32& uidPool);

} // namespace LocalUserNodeExtensions
