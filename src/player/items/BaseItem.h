#pragma once

#include <memory>
#include <vector>

#include "foundation/saves/INode.h"
#include "player/items/ItemDescription.h"

class IdPoolInt32;
class RechargeableComponent;
class StackableComponent;
struct ItemNode;

/// One thing that a player holds. A kind with state of its own saves it through the two `...Impl` methods.
class BaseItem : public Tracked, public INodeSerializable {
public:
    explicit BaseItem(const ItemDescription& itemDescription);
    BaseItem(const BaseItem&) = delete;
    BaseItem& operator=(const BaseItem&) = delete;

    virtual const ItemDescription& itemDescription() const { return *itemDescription_; }

    /// Empty until a user stores the item.
    const Ref<LocalUser>& owner() const { return owner_; }

    /// The saved record's uid or, for an item made since the load, a negative one drawn on first use.
    int uid() const;
    void SetUid(int uid) { uid_ = uid; }
    void ResetUid() { uid_ = 0; }

    template <class T>
    T* FindComponent() const {
        return FirstOfType<T>(components_);
    }

    // Null when the item has none.
    StackableComponent* stackableComponent() const;
    RechargeableComponent* rechargeableComponent() const;

    /// An item without a stack counts as one.
    int GetCount() const;

    std::shared_ptr<ItemNode> WriteItemNode() const;

    /// The node of a new item of the saved record, with a uid from that record's pool.
    std::shared_ptr<ItemNode> WriteItemNode(IdPoolInt32& uidPool) const;

    /// Copies the node's values. A component that it does not mention stays as it is.
    void ReadItemNode(const ItemNode& node);

    std::shared_ptr<INode> ToNode() const override;
    void FromNode(const INode& node) override;

protected:
    template <class T>
    const T& DescriptionAs() const {
        return static_cast<const T&>(*itemDescription_);
    }

    virtual std::shared_ptr<ItemNode> WriteSaveDataImpl() const;
    virtual void ReadSaveDataImpl(const ItemNode&) {}

private:
    friend class LocalUser;

    std::shared_ptr<ItemNode> WriteItemNodeAs(int uid) const;

    Ref<LocalUser> owner_;
    Ref<const ItemDescription> itemDescription_;
    mutable int uid_ = 0;
    std::vector<std::unique_ptr<ItemComponent>> components_;
};

using Items = std::vector<std::shared_ptr<BaseItem>>;
