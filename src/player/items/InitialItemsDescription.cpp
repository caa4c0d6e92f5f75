/*
 * Turns the description of a new player's belongings into saved item nodes. Each entry makes a
 * temporary item, writes it to a node with a uid from the caller's pool and lets the item go.
 * Fixed entries come first in the result, then the random groups in their listed order. One pool
 * has to serve the whole record, as the uids are drawn from it one by one.
 */
#include "player/items/InitialItemsDescription.h"

#include "foundation/pools/IdPools.h"
#include "host/core/Random.h"
#include "host/core/TypeBuilder.h"
#include "player/items/BaseItem.h"
#include "player/record/ItemNodeExtensions.h"

void ItemReferenceDescription::Describe(TypeBuilder<ItemReferenceDescription>& type) {
    type.Base<IItemReferenceDescription>().Field("itemDescription",
                                                 &ItemReferenceDescription::itemDescription_);
}

std::shared_ptr<ItemNode> ItemReferenceDescription::CreateItemNode(IdPoolInt32& uidPool) const {
    return itemDescription_->CreateItem()->WriteItemNode(uidPool);
}

void ResourceItemReferenceDescription::Describe(TypeBuilder<ResourceItemReferenceDescription>& type) {
    type.Base<ItemReferenceDescription>().Field("count", &ResourceItemReferenceDescription::count);
}

std::shared_ptr<ItemNode> ResourceItemReferenceDescription::CreateItemNode(IdPoolInt32& uidPool) const {
    std::shared_ptr<ItemNode> node = ItemReferenceDescription::CreateItemNode(uidPool);
    // The count is written into the node, not the item, so the node must hold a saved stack
    // component to receive it.
    auto* const stack = ItemNodeExtensions::FindComponent<StackableComponentNode>(*node);
    if (!stack) throw InvalidOperationException(itemDescription()->path() + " has no stack to take a count");
    stack->count = count;
    return node;
}

void RandomItemsReferenceDescription::Describe(TypeBuilder<RandomItemsReferenceDescription>& type) {
    type.Field("itemDescriptions", &RandomItemsReferenceDescription::itemDescriptions)
        .Field("count", &RandomItemsReferenceDescription::count);
}

std::vector<std::shared_ptr<ItemNode>> RandomItemsReferenceDescription::CreateItemNodes(
    IdPoolInt32& uidPool) const {
    std::vector<std::shared_ptr<ItemNode>> nodes;
    // Drawing from a copy leaves the description unchanged for the next player.
    std::vector<Ref<ItemDescription>> left = itemDescriptions;
    // Stops early when the list runs out: a count of 3 with 2 entries gives 2 nodes. A count of 0
    // or less gives none.
    while (std::ssize(nodes) < count && !left.empty()) {
        // The index has to stay below left.size(), because the iterator is dereferenced and
        // erased.
        const auto picked = left.begin() + Random::Get().RangeInt(0, static_cast<int>(left.size()));
        // CreateItems(1) sets a stack's count to 1, which CreateItem by itself does not do.
        nodes.push_back((*picked)->CreateItems(1).front()->WriteItemNode(uidPool));
        // Removing the entry keeps it from being drawn again; it must come after the last use of
        // picked, which it invalidates.
        left.erase(picked);
    }
    return nodes;
}

void InitialItemsDescription::Describe(TypeBuilder<InitialItemsDescription>& type) {
    type.Base<Description>()
        .Field("initialItems", &InitialItemsDescription::initialItems)
        .Field("randomItemsReferences", &InitialItemsDescription::randomItemsReferences);
}

std::vector<std::shared_ptr<ItemNode>> InitialItemsDescription::CreateItemNodes(IdPoolInt32& uidPool) const {
    std::vector<std::shared_ptr<ItemNode>> nodes;
    for (const auto& reference : initialItems) nodes.push_back(reference->CreateItemNode(uidPool));
    for (const RandomItemsReferenceDescription& group : randomItemsReferences) {
        for (auto& node : group.CreateItemNodes(uidPool)) nodes.push_back(std::move(node));
    }
    return nodes;
}

void InitialItemsDescription::Check() const {
    // This pool serves the trial run only, so checking uses up no uid of a real record.
    IdPoolInt32 uidPool(0);
    for (const auto& reference : initialItems) {
        if (!reference || !reference->itemDescription())
            throw ArgumentException("an entry names no itemDescription");
        // The node is thrown away. The call is made for its exception, such as the one for a
        // counted entry whose item has no stack.
        reference->CreateItemNode(uidPool);
    }
}
