/*
 * Builds an item's components from its description and moves their state to and from saved nodes.
 * Both ways of writing meet in WriteItemNodeAs and differ only in where the uid comes from.
 * Reading matches saved components to the item's own by description id, so those ids must stay
 * stable between saves.
 */
#include "player/items/BaseItem.h"

#include <algorithm>

#include "foundation/pools/IdPools.h"
#include "player/items/RechargeableComponent.h"
#include "player/items/StackableComponent.h"
#include "player/items/UniqueIdCreator.h"
#include "player/record/ItemNode.h"

BaseItem::BaseItem(const ItemDescription& itemDescription) : itemDescription_(&itemDescription) {
    for (const auto& description : itemDescription.componentDescriptions) {
        if (auto component = description ? description->CreateItemComponent() : nullptr) {
            // The back pointer is set after the component is made, so a component cannot use
            // item() in its constructor. It stays valid because items are not copyable.
            components_.emplace_back(std::move(component))->item_ = this;
        }
    }
}

int BaseItem::uid() const {
    // 0 means that no uid has been drawn, so ResetUid makes the next call draw a new one.
    if (uid_ == 0) uid_ = UniqueIdCreator::GetNextNegativeId();
    return uid_;
}

StackableComponent* BaseItem::stackableComponent() const {
    return FindComponent<StackableComponent>();
}

RechargeableComponent* BaseItem::rechargeableComponent() const {
    return FindComponent<RechargeableComponent>();
}

int BaseItem::GetCount() const {
    const StackableComponent* const stack = stackableComponent();
    return stack ? stack->count() : 1;
}

std::shared_ptr<ItemNode> BaseItem::WriteItemNode() const {
    return WriteItemNodeAs(uid());
}

std::shared_ptr<ItemNode> BaseItem::WriteItemNode(IdPoolInt32& uidPool) const {
    // The borrowed id goes into the node only; the item's own uid_ does not change, and a second
    // call borrows another id.
    return WriteItemNodeAs(uidPool.BorrowId());
}

void BaseItem::ReadItemNode(const ItemNode& node) {
    // A node with uid 0 leaves the item's uid as it was.
    if (node.uid != 0) UniqueIdCreator::RegisterExistingId(uid_ = node.uid);
    for (const auto& saved : NodesOf(node.components)) {
        const auto component = std::ranges::find_if(
            components_, [&](const auto& own) { return saved && own->description().id == saved->id; });
        if (component != components_.end()) (*component)->FromNode(*saved);
    }
    // Runs after the components are read, so an override can rely on their loaded state.
    ReadSaveDataImpl(node);
}

std::shared_ptr<INode> BaseItem::ToNode() const {
    return WriteItemNode();
}

void BaseItem::FromNode(const INode& node) {
    ReadItemNode(NodeAs<ItemNode>(node));
}

std::shared_ptr<ItemNode> BaseItem::WriteSaveDataImpl() const {
    return std::make_shared<ItemNode>();
}

std::shared_ptr<ItemNode> BaseItem::WriteItemNodeAs(int uid) const {
    // An override supplies the node with its own state; id, uid and components are filled in below
    // and replace whatever it put there.
    std::shared_ptr<ItemNode> node = WriteSaveDataImpl();
    node->id = itemDescription_->Id();
    node->uid = uid;
    node->components.emplace();
    for (const auto& component : components_) {
        if (auto saved = component->ToNode()) node->components->push_back(std::move(saved));
    }
    return node;
}
