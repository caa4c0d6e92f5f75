/*
 * Names the fields of the achievement nodes for their types, and finds an achievement's node in a
 * record by id, adding one where there is none.
 */
#include "services/achievements/AchievementNodes.h"

#include "host/core/TypeBuilder.h"
#include "services/achievements/Achievement.h"

void AchievementNode::Describe(TypeBuilder<AchievementNode>& type) {
    type.Field("id", &AchievementNode::id)
        .Field("progress", &AchievementNode::progress)
        .Field("collected", &AchievementNode::collected);
}

void AchievementProgressNode::Describe(TypeBuilder<AchievementProgressNode>& type) {
    type.Field("id", &AchievementProgressNode::id).Field("progress", &AchievementProgressNode::progress);
}

void AchievementItemNode::Describe(TypeBuilder<AchievementItemNode>& type) {
    type.Base<ItemNode>().Field("achievements", &AchievementItemNode::achievements);
}

AchievementNode& AchievementItemNodeExtensions::FindOrCreateAchievementNode(AchievementItemNode& node,
                                                                            const Achievement& achievement) {
    // A node that is there is returned as it stands: its progress and collected flag are not
    // brought up to date from the achievement. The caller does that if it wants it.
    if (AchievementNode* const found = FindNodeById(node.achievements, achievement.id())) return *found;
    return AppendNode(node.achievements, achievement.WriteSaveData());
}
