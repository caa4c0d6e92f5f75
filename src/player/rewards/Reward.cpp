/*
 * Merges rewards that match and puts the count on icons made by the item's description.
 */
#include "player/rewards/Reward.h"

#include "host/scene/SceneObject.h"
#include "player/views/RewardIcon.h"

bool Reward::TryAdd(const Reward& other) {
    // Compares exact types, then item ids, and leaves both rewards untouched on a mismatch. A
    // count of 5 taking in 3 of the same item becomes 8; the other reward keeps its 3.
    if (typeid(*this) != typeid(other) || itemDescription->Id() != other.itemDescription->Id()) return false;
    count += other.count;
    return true;
}

Ref<SceneObject> Reward::CreateIcon(SceneObject& parent) const {
    return SetRewardIcon(itemDescription->CreateIcon(parent));
}

Ref<SceneObject> Reward::CreateSpriteIcon(SceneObject& parent) const {
    return SetRewardIcon(itemDescription->CreateSpriteIcon(parent));
}

Ref<SceneObject> Reward::CreateIcon(SceneObject& iconParent, SceneObject& spriteIconParent) const {
    return SetRewardIcon(itemDescription->CreateIcon(iconParent, spriteIconParent));
}

Ref<SceneObject> Reward::SetRewardIcon(Ref<SceneObject> icon) const {
    // A missing icon, or one without a RewardIcon, is passed back as it came.
    if (const Ref<RewardIcon> rewardIcon = icon ? icon->GetComponent<RewardIcon>() : nullptr) {
        rewardIcon->Initialize(itemDescription, count);
    }
    return icon;
}
