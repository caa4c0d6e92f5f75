#pragma once

#include <map>

#include "player/items/BaseItem.h"
#include "services/achievements/AchievementNodes.h"

class AchievementDescription;

class AchievementItemDescription final : public ItemDescription {
public:
    std::shared_ptr<BaseItem> CreateItem() const override;
};

/// Where the player's record keeps the progress of every achievement, as saved nodes by achievement id.
class AchievementItem final : public BaseItem {
public:
    using BaseItem::BaseItem;

    std::map<int, std::shared_ptr<AchievementNode>> progress;

    /// Null when the achievement has no progress saved.
    const AchievementNode* GetProgress(const AchievementDescription& achievement) const;

private:
    std::shared_ptr<ItemNode> WriteSaveDataImpl() const override;

    /// An achievement that is saved twice makes the record unreadable.
    void ReadSaveDataImpl(const ItemNode& node) override;
};
