/*
 * Moves achievement progress between the live item, which keeps it in a map by id, and the saved
 * record, which keeps it as an array. Nodes are copied in both directions.
 */
#include "services/achievements/AchievementItem.h"

#include <fmt/format.h>

#include "host/core/Exceptions.h"
#include "services/achievements/AchievementDescription.h"

std::shared_ptr<BaseItem> AchievementItemDescription::CreateItem() const {
    return std::make_shared<AchievementItem>(*this);
}

const AchievementNode* AchievementItem::GetProgress(const AchievementDescription& achievement) const {
    const auto found = progress.find(achievement.Id());
    // The map still owns the node, so the pointer is good only until that entry is replaced or
    // removed, as a new read does.
    return found == progress.end() ? nullptr : found->second.get();
}

// The live item and the saved record each keep nodes of their own, so that a change to one never reaches
// the other unasked.

std::shared_ptr<ItemNode> AchievementItem::WriteSaveDataImpl() const {
    auto node = std::make_shared<AchievementItemNode>();
    // Without progress the record still gets an array, an empty one.
    node->achievements.emplace();
    for (const auto& [id, achievement] : progress)
        node->achievements->push_back(std::make_shared<AchievementNode>(*achievement));
    return node;
}

void AchievementItem::ReadSaveDataImpl(const ItemNode& node) {
    // Filled apart from the live map, so that a duplicate id, which throws below, leaves the
    // earlier progress as it was.
    std::map<int, std::shared_ptr<AchievementNode>> read;
    for (const auto& achievement : NodesOf(NodeAs<AchievementItemNode>(node).achievements)) {
        if (!achievement) continue;
        if (!read.emplace(achievement->id, std::make_shared<AchievementNode>(*achievement)).second)
            throw ArgumentException(fmt::format("The record holds achievement {} twice.", achievement->id));
    }
    progress = std::move(read);
}
