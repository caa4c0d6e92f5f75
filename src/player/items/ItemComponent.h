#pragma once

#include <memory>

#include "host/core/Describe.h"
#include "host/core/Lifetime.h"

class BaseItem;
class ItemComponent;
struct ItemComponentNode;

/// One part of an item description: a stack, a timer, a price, an icon.
struct ItemComponentDescription {
    static void Describe(TypeBuilder<ItemComponentDescription>& type);
    virtual ~ItemComponentDescription() = default;

    /// The state that each item keeps for this part; null for a part that has none.
    virtual std::unique_ptr<ItemComponent> CreateItemComponent() const;

    /// Throws when the values make no sense.
    virtual void Check() const {}

    /// Unique within the item description. Saved components refer to it.
    int id = 0;

protected:
    ItemComponentDescription() = default;
};

/// The state of one part of an item.
class ItemComponent : public Tracked {
public:
    virtual const ItemComponentDescription& description() const = 0;
    BaseItem& item() const { return *item_; }

    /// Null when there is nothing to save.
    virtual std::shared_ptr<ItemComponentNode> ToNode() const { return nullptr; }
    virtual void FromNode(const ItemComponentNode&) {}

private:
    friend class BaseItem;

    BaseItem* item_ = nullptr;
};
