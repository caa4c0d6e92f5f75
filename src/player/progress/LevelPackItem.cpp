/*
 * Keeps a player's progress in a pack as a list of statuses, looked up by level id and made on
 * demand. The queries go through GetLevelStatus and treat a missing status as a level without
 * progress, while FindOrAddLevelStatus gives a status that can be changed. Saving copies the list
 * into a node and loading rebuilds it from one; neither compares it with the description's levels.
 */
#include "player/progress/LevelPackItem.h"

#include <algorithm>

#include "host/core/TypeBuilder.h"

void BaseLevelDescription::Describe(TypeBuilder<BaseLevelDescription>& type) {
    type.Base<Description>();
}

void LevelPackItemDescription::Describe(TypeBuilder<LevelPackItemDescription>& type) {
    type.Base<ItemDescription>()
        .Field("levels", &LevelPackItemDescription::levels)
        .Field("levelRewards", &LevelPackItemDescription::levelRewards);
}

bool LevelPackItemDescription::HasLevel(const BaseLevelDescription& level) const {
    // Compares addresses, so another description object with the same id does not count.
    return std::ranges::any_of(levels, [&](const auto& own) { return own == &level; });
}

std::shared_ptr<BaseItem> LevelPackItemDescription::CreateItem() const {
    return std::make_shared<LevelPackItem>(*this);
}

void LevelPackItemDescription::Check() const {
    ItemDescription::Check();
    levelRewards.Check();
}

void LevelStatus::Describe(TypeBuilder<LevelStatus>& type) {
    type.Field("id", &LevelStatus::id)
        .Field("isCompleted", &LevelStatus::isCompleted)
        .Field("attempts", &LevelStatus::attempts);
}

void LevelPackItemNode::Describe(TypeBuilder<LevelPackItemNode>& type) {
    type.Base<ItemNode>().Field("levels", &LevelPackItemNode::levels);
}

const LevelStatus* LevelPackItem::GetLevelStatus(const BaseLevelDescription& level) const {
    const auto found = std::ranges::find(levels_, level.Id(), &LevelStatus::id);
    return found == levels_.end() ? nullptr : &*found;
}

LevelStatus& LevelPackItem::FindOrAddLevelStatus(const BaseLevelDescription& level) {
    const auto found = std::ranges::find(levels_, level.Id(), &LevelStatus::id);
    return found == levels_.end() ? levels_.emplace_back(level.Id()) : *found;
}

bool LevelPackItem::HasCompletedLevel(const BaseLevelDescription& level) const {
    const LevelStatus* const status = GetLevelStatus(level);
    return status && status->isCompleted;
}

int LevelPackItem::LevelAttemps(const BaseLevelDescription& level) const {
    const LevelStatus* const status = GetLevelStatus(level);
    return status ? status->attempts : 0;
}

// Follows the description's order, not that of the statuses. With levels 1, 2 and 3, of which 1
// and 3 are completed, it gives 2; a level without a status counts as uncompleted.
Ref<BaseLevelDescription> LevelPackItem::GetNextUncompletedLevel() const {
    for (const Ref<BaseLevelDescription>& level : itemDescription().levels) {
        if (!HasCompletedLevel(*level)) return level;
    }
    return {};
}

std::shared_ptr<ItemNode> LevelPackItem::WriteSaveDataImpl() const {
    auto node = std::make_shared<LevelPackItemNode>();
    // Makes the array present even when there are no statuses, so the node holds an empty list
    // rather than none.
    node->levels.emplace();
    for (const LevelStatus& status : levels_) node->levels->push_back(std::make_shared<LevelStatus>(status));
    return node;
}

// Replaces whatever statuses were held. An absent array leaves none, and null entries are dropped.
void LevelPackItem::ReadSaveDataImpl(const ItemNode& node) {
    levels_.clear();
    for (const auto& status : NodesOf(NodeAs<LevelPackItemNode>(node).levels)) {
        if (status) levels_.push_back(*status);
    }
}
