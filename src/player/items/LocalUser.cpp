/*
 * Holds a player's items in two containers that share the same pointers: items_ in the order they
 * were stored, and itemsById_ grouped by description id. StoreItem fills both and Drop takes from
 * both, so a change to one alone would leave lookups and the saved record disagreeing. Adding and
 * removing by description first look for a held stack and change its count, and otherwise store or
 * drop separate items. FromNode rebuilds everything from a record without raising item events, and
 * ToNode writes it out again.
 */
#include "player/items/LocalUser.h"

#include <algorithm>

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "player/items/StackableComponent.h"
#include "player/items/UniqueIdCreator.h"
#include "player/record/ItemNodeExtensions.h"

// Looks up with find, because operator[] would insert an empty list and make HasItem true for an
// item that was never held. The reference is to the live list, so it changes as items are stored
// and dropped.
const Items& LocalUser::FindItems(int descriptionId) const {
    static const Items none;
    const auto found = itemsById_.find(descriptionId);
    return found == itemsById_.end() ? none : found->second;
}

int LocalUser::GetItemCount(const ItemDescription& description) const {
    const StackableComponent* const stack = FindStack(description.Id());
    return stack ? stack->count() : static_cast<int>(FindItems(description.Id()).size());
}

std::shared_ptr<BaseItem> LocalUser::FindOrCreateItem(const ItemDescription& description) {
    if (auto held = FindItem(description.Id())) return held;
    std::shared_ptr<BaseItem> item = CreateItem(description);
    AddItemEvent.Raise(description, 1);
    return item;
}

std::shared_ptr<BaseItem> LocalUser::CreateItem(const ItemDescription& description) {
    std::shared_ptr<BaseItem> item = description.CreateItem();
    StoreItem(description.Id(), item);
    return item;
}

void LocalUser::StoreItem(int id, std::shared_ptr<BaseItem> item) {
    // An item already listed under this id is left alone, so storing it twice does not count it
    // twice.
    if (std::ranges::find(FindItems(id), item) != FindItems(id).end()) return;
    item->owner_ = this;
    itemsById_[id].push_back(item);
    items_.push_back(std::move(item));
}

// With a stack of 40 held, adding 10 makes it 50 and returns that one stack. With no stack held,
// the description makes the items, even the first stack.
Items LocalUser::AddItem(const ItemDescription& description, int count) {
    Items added;
    if (StackableComponent* const stack = FindStack(description.Id())) {
        added = {FindItem(description.Id())};
        stack->AddCount(count);
    } else {
        added = description.CreateItems(count);
        for (const auto& item : added) StoreItem(description.Id(), item);
    }
    AddItemEvent.Raise(description, count);
    return added;
}

void LocalUser::AddItem(std::shared_ptr<BaseItem> item) {
    // Taken before the item is moved from below. When a stack is held, only the count of the
    // passed item is used and the object itself is not stored.
    const ItemDescription& description = item->itemDescription();
    if (FindStack(description.Id())) {
        AddItem(description, item->GetCount());
    } else {
        StoreItem(description.Id(), std::move(item));
        AddItemEvent.Raise(description, 1);
    }
}

std::shared_ptr<BaseItem> LocalUser::AddItem(const ItemNode& node) {
    std::shared_ptr<BaseItem> item =
        FirstOf(AddItem(RequireDescription(node.id), ItemNodeExtensions::GetCount(node)));
    // A stack has already taken the node's count in AddItem: 40 held and 10 in the node give 50.
    // Reading the node as well is left to items without a stack.
    if (item && !item->stackableComponent()) item->ReadItemNode(node);
    return item;
}

bool LocalUser::TryRemoveItem(const BaseItem& item) {
    // Taken before Drop, which may release the last pointer to the item.
    const ItemDescription& description = item.itemDescription();
    if (!Drop(item)) return false;
    SubtractItemEvent.Raise(description, 1);
    return true;
}

bool LocalUser::TryRemoveItem(const ItemDescription& description, int removeCount) {
    // A copy, since Drop erases from the live list while the loop below walks this one. It also
    // keeps the items alive until the end.
    const Items held = FindItems(description.Id());
    if (description.HasComponentDescription<StackableComponentDescription>()) {
        StackableComponent* const stack = FindStack(description.Id());
        if (!stack || stack->count() < removeCount) return false;
        stack->AddCount(-std::int64_t{removeCount});
        // Taking 5 from a stack of 5 drops the item, unless it is permanent and stays at 0.
        if (stack->count() == 0 && !stack->description().permanent) Drop(*held.front());
    } else {
        if (std::ssize(held) < removeCount) return false;
        for (int i = 0; i < removeCount; ++i) Drop(*held[i]);
    }
    SubtractItemEvent.Raise(description, removeCount);
    return true;
}

std::shared_ptr<INode> LocalUser::ToNode() const {
    auto record = std::make_shared<LocalUserNode>();
    static_cast<UserIdentity&>(*record) = static_cast<const UserIdentity&>(*this);
    record->debugTimeOffset = timeOffset;
    // Makes the list exist even for a player who holds nothing, as FromNode needs one.
    record->items.emplace();
    for (const auto& item : items_) record->items->push_back(item->WriteItemNode());
    return record;
}

void LocalUser::FromNode(const INode& node) {
    const auto& record = NodeAs<LocalUserNode>(node);
    if (!LocalUserNode::IsRecord(record)) throw InvalidOperationException("The record's items are missing.");
    // The old items are cleared below without going through Drop, so this is what frees their
    // uids. It has to run before the new items are made, since it forgets every registered id.
    UniqueIdCreator::Reset();
    static_cast<UserIdentity&>(*this) = static_cast<const UserIdentity&>(record);
    // A record without an analytics id falls back to the user id.
    if (!analyticsId) analyticsId = userId;
    timeOffset = record.debugTimeOffset;

    items_.clear();
    itemsById_.clear();
    for (const auto& saved : *record.items) CreateItem(RequireDescription(saved->id))->ReadItemNode(*saved);
}

const ItemDescription& LocalUser::RequireDescription(int id) const {
    const auto description = descriptionDatabase_->FindDescription<ItemDescription>(id);
    if (!description) throw InvalidOperationException("No item has the id " + std::to_string(id) + ".");
    return *description;
}

// Judges by the first held item. Null means either that nothing is held or that the items are
// separate ones.
StackableComponent* LocalUser::FindStack(int descriptionId) const {
    const Items& held = FindItems(descriptionId);
    return held.empty() ? nullptr : held.front()->stackableComponent();
}

bool LocalUser::Drop(const BaseItem& item) {
    const auto isItem = [&](const auto& held) { return held.get() == &item; };
    if (std::ranges::none_of(items_, isItem)) return false;
    // The uid and the description are read while items_ still owns the item, and the erase from
    // items_ comes last because it may destroy it. The list under the id stays in the map even
    // when empty, which keeps HasItem true.
    UniqueIdCreator::UnregisterId(item.uid_);
    std::erase_if(itemsById_[item.itemDescription().Id()], isItem);
    std::erase_if(items_, isItem);
    return true;
}
