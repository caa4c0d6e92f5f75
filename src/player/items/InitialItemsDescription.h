/*
 * Describes what a new record contains, as fixed entries and random groups that both end up as
 * item nodes. A fixed entry is used through an interface, so a plain item and a counted stack can
 * share one list. InitialItemsDescription owns the entries and passes the same uid pool to each of
 * them.
 */
#pragma once

#include <memory>
#include <vector>

#include "player/items/ItemDescription.h"

class IdPoolInt32;
struct ItemNode;

/// One item of a new record.
class IItemReferenceDescription {
public:
    virtual ~IItemReferenceDescription() = default;

    // May be empty in a description that has not passed InitialItemsDescription::Check, while
    // CreateItemNode needs it set.
    virtual const Ref<ItemDescription>& itemDescription() const = 0;
    // Takes a uid out of the pool with each call, so two calls give two separate items.
    virtual std::shared_ptr<ItemNode> CreateItemNode(IdPoolInt32& uidPool) const = 0;
};

class ItemReferenceDescription : public IItemReferenceDescription {
public:
    static void Describe(TypeBuilder<ItemReferenceDescription>& type);

    explicit ItemReferenceDescription(Ref<ItemDescription> itemDescription = {})
        : itemDescription_(itemDescription) {}

    const Ref<ItemDescription>& itemDescription() const override { return itemDescription_; }
    std::shared_ptr<ItemNode> CreateItemNode(IdPoolInt32& uidPool) const override;

private:
    Ref<ItemDescription> itemDescription_;
};

/// A stack with a count.
class ResourceItemReferenceDescription final : public ItemReferenceDescription {
public:
    static void Describe(TypeBuilder<ResourceItemReferenceDescription>& type);

    explicit ResourceItemReferenceDescription(Ref<ItemDescription> itemDescription = {}, int count = 0)
        : ItemReferenceDescription(itemDescription), count(count) {}

    std::shared_ptr<ItemNode> CreateItemNode(IdPoolInt32& uidPool) const override;

    // Replaces the count that the new item's stack would have been saved with.
    int count;
};

/// `count` different items out of a list, one unit of each.
struct RandomItemsReferenceDescription {
    static void Describe(TypeBuilder<RandomItemsReferenceDescription>& type);

    std::vector<std::shared_ptr<ItemNode>> CreateItemNodes(IdPoolInt32& uidPool) const;

    std::vector<Ref<ItemDescription>> itemDescriptions;
    // An upper limit: a shorter itemDescriptions list yields fewer items.
    int count = 0;
};

/// What a new player starts with.
class InitialItemsDescription final : public Description {
public:
    static void Describe(TypeBuilder<InitialItemsDescription>& type);

    std::vector<std::unique_ptr<IItemReferenceDescription>> initialItems;
    std::vector<RandomItemsReferenceDescription> randomItemsReferences;

    std::vector<std::shared_ptr<ItemNode>> CreateItemNodes(IdPoolInt32& uidPool) const;

    void Check() const override;
};
