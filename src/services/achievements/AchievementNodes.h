#pragma once

#include "player/record/ItemNode.h"

class Achievement;

/// One achievement in the saved record.
struct AchievementNode final : INode {
    static void Describe(TypeBuilder<AchievementNode>& type);

    /// The id of the achievement's description.
    int id = 0;
    int progress = 0;
    bool collected = false;
};

/// The progress alone, as it is reported.
struct AchievementProgressNode final : INode {
    static void Describe(TypeBuilder<AchievementProgressNode>& type);

    int id = 0;
    int progress = 0;
};

struct AchievementItemNode final : ItemNode {
    static void Describe(TypeBuilder<AchievementItemNode>& type);

    NodeArray<AchievementNode> achievements;
};

namespace AchievementItemNodeExtensions {

/// The achievement's node in the record, which gets one, as the achievement stands, when it has none yet.
AchievementNode& FindOrCreateAchievementNode(AchievementItemNode& node, const Achievement& achievement);

} // namespace AchievementItemNodeExtensions
