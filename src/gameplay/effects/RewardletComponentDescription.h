#pragma once

#include "host/core/AssetReference.h"
#include "host/core/Math.h"
#include "host/core/Ref.h"
#include "player/items/ItemComponent.h"

class Rewardlet;
class RewardletTarget;
class Template;

/// What flies to an item's counter when the player has won some of it.
struct RewardletComponentDescription final : ItemComponentDescription {
    static void Describe(TypeBuilder<RewardletComponentDescription>& type);

    /// Aimed at where the target is now, and not yet playing.
    Ref<Rewardlet> CreateRewardlet(Vec2 position, const RewardletTarget& target) const;

    AssetReference<Template> prefabAssetReference;
};
