/*
 * Stores which tutorials are done as an item of the user, saved and read back through its node;
 * the description is what makes the item.
 */
#pragma once

#include "player/items/BaseItem.h"
#include "player/record/ItemNode.h"

class TutorialDescription;

class TutorialStateItemDescription final : public ItemDescription {
public:
    std::shared_ptr<BaseItem> CreateItem() const override;
};

struct TutorialStateItemNode final : ItemNode {
    static void Describe(TypeBuilder<TutorialStateItemNode>& type);

    // Saving sets this even when no tutorial is completed; an absent list and an empty one read
    // back the same.
    std::optional<std::vector<int>> completedIds;
};

/// The tutorials that the player has completed, in that order.
class TutorialStateItem final : public BaseItem {
public:
    using BaseItem::BaseItem;

    const std::vector<int>& completedIds() const { return completedIds_; }
    bool IsCompleted(const TutorialDescription& tutorial) const;
    void Add(const TutorialDescription& tutorial);

private:
    std::shared_ptr<ItemNode> WriteSaveDataImpl() const override;
    void ReadSaveDataImpl(const ItemNode& node) override;

    std::vector<int> completedIds_;
};
