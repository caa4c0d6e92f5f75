/*
 * Lists the fields that make up a block kind, translates tiles into state numbers, and supplies
 * the sprite and the flying reward for the kind's target. The sprite and the counter are looked up
 * when first needed and kept in mutable members, so these const methods do change the description.
 * `Check` refuses combinations of settings that the kind cannot work with.
 */
#include "gameplay/blocks/BlockDescription.h"

#include <algorithm>

#include "foundation/assets/AssetReferenceExtensions.h"
#include "foundation/objects/NullTile.h"
#include "gameplay/effects/Rewardlet.h"
#include "gameplay/effects/RewardletTarget.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"

void BlockDescription::Describe(TypeBuilder<BlockDescription>& type) {
    type.Base<Description>()
        .Field("isClearable", &BlockDescription::isClearable)
        .Field("isBlocker", &BlockDescription::isBlocker)
        .Field("isPickup", &BlockDescription::isPickup)
        .Field("isEmpty", &BlockDescription::isEmpty)
        .Field("isChainable", &BlockDescription::isChainable)
        .Field("tileTypes", &BlockDescription::tileTypes)
        .Field("overwritableTiles", &BlockDescription::overwritableTiles)
        .Field("targetSpriteReference", &BlockDescription::targetSpriteReference)
        .Field("rewardletPrefab", &BlockDescription::rewardletPrefab)
        .Field("hitFxPrefab", &BlockDescription::hitFxPrefab)
        .Field("clearFxPrefab", &BlockDescription::clearFxPrefab);
}

Ref<Tile> BlockDescription::GetPlaceableTile(const Ref<Tile>& pieceTile, const Ref<Tile>&) const {
    // By default the piece's tile lands unchanged and the template is ignored; a kind that needs
    // another tile overrides this.
    return pieceTile;
}

int BlockDescription::IndexOf(const Ref<Tile>& tile) const {
    // A missing entry stands for an empty cell, which reads as the null tile.
    const bool isNone = !tile || tile == NullTile::Value();
    for (int index = 0; index < std::ssize(tileTypes); ++index) {
        const Ref<Tile>& entry = tileTypes[index];
        // With the entries none, A, B, the null tile gives 0, B gives 2, and an unlisted tile
        // gives -1.
        if (entry ? entry == tile : isNone) return index;
    }
    return -1;
}

bool BlockDescription::CanOverWriteTile(const Ref<Tile>& tile) const {
    // Only the list counts here, so an empty cell gets no special treatment.
    return std::ranges::find(overwritableTiles, tile) != overwritableTiles.end();
}

Ref<Sprite> BlockDescription::GetTargetSprite() const {
    // A load that gives nothing is not remembered, so the next call tries again.
    if (!targetSprite_) targetSprite_ = AssetReferenceExtensions::LoadAssetSync(targetSpriteReference);
    return targetSprite_;
}

Ref<BlockClearRewardlet> BlockDescription::CreateRewardlet(Vec2 position) const {
    if (!rewardletPrefab) return {};
    // The kept counter serves until it is destroyed or shows another kind. While no counter is
    // found, each call searches the scene again.
    if (!rewardletTarget_ || rewardletTarget_->description != this) {
        rewardletTarget_ = {};
        for (const Ref<RewardletTarget>& target : World::Get().FindAll<RewardletTarget>()) {
            if (target->description == this) {
                rewardletTarget_ = target;
                break;
            }
        }
    }
    // With no counter on the screen there is nowhere to fly to.
    if (!rewardletTarget_) return {};
    // Cloning waits until a counter is known, so that no reward object is left in the scene
    // without a destination.
    const Ref<SceneObject> clone = rewardletPrefab->object().Clone();
    clone->transform().SetPosition(position);
    const Ref<BlockClearRewardlet> rewardlet = clone->GetComponent<BlockClearRewardlet>();
    rewardlet->targetPosition = rewardletTarget_->transform().position();
    rewardlet->targetContainer = rewardletTarget_;
    return rewardlet;
}

void BlockDescription::Check() const {
    Description::Check();
    // Without entries, `IndexOf` would give -1 for every tile, and any state set on a block would
    // empty its cell.
    if (tileTypes.empty()) throw ContentException("a block kind needs at least one entry in tileTypes");
    if (isEmpty && (isClearable || isChainable || isPickup))
        throw ContentException("an empty kind can be neither clearable, chainable nor a pickup");
}
