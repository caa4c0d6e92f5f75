#pragma once

#include <memory>
#include <vector>

#include "foundation/descriptions/Description.h"
#include "host/core/AssetReference.h"
#include "host/graphics/tiles/Tile.h"

class Block;
class BlockClearRewardlet;
class GameManager;
class RewardletTarget;
class SceneObject;
class Tilemap;

/// One kind of block: how it takes part in lines, and the tiles that show its states.
class BlockDescription : public Description {
public:
    static void Describe(TypeBuilder<BlockDescription>& type);

    /// It is part of lines, and clears and boosters hit it.
    bool isClearable = false;

    /// A line of nothing but blockers does not clear, and a blocker shields the pickup under it.
    bool isBlocker = false;

    /// It lies on the pickup tile map.
    bool isPickup = false;

    /// It is an empty cell.
    bool isEmpty = false;

    /// When its line clears it reacts in the chain's waves, instead of being hit at once.
    bool isChainable = false;

    /// Entry k shows state k, and a hit steps one down. No tile belongs to two kinds, and only the empty kind
    /// has an entry without a tile.
    std::vector<Ref<Tile>> tileTypes;

    /// What a piece of this kind may be dropped on, besides empty cells.
    std::vector<Ref<Tile>> overwritableTiles;

    AssetReference<Sprite> targetSpriteReference;

    // What flies to the target's counter, what is seen and heard of a hit, and of the hit that empties the
    // cell (the hit's own where that is missing). Any may be missing.
    Ref<BlockClearRewardlet> rewardletPrefab;
    Ref<SceneObject> hitFxPrefab;
    Ref<SceneObject> clearFxPrefab;

    virtual std::shared_ptr<Block> CreateBlock(GameManager& gameManager, Tilemap& tilemap,
                                               Cell cell) const = 0;

    /// What lands on the board where a piece's cell shows `pieceTile`.
    virtual Ref<Tile> GetPlaceableTile(const Ref<Tile>& pieceTile, const Ref<Tile>& pieceTemplate) const;

    /// The state that the tile shows, or -1.
    int IndexOf(const Ref<Tile>& tile) const;

    /// Whether a cell of this kind can show the tile, in one of its states or otherwise.
    virtual bool ShowsTile(const Ref<Tile>& tile) const { return IndexOf(tile) >= 0; }
    bool CanOverWriteTile(const Ref<Tile>& tile) const;

    /// Waits for it to load.
    Ref<Sprite> GetTargetSprite() const;

    /// Aimed at this kind's counter. Nothing when there is no template or no counter.
    Ref<BlockClearRewardlet> CreateRewardlet(Vec2 position) const;

    void Check() const override;

protected:
    BlockDescription() = default;

private:
    mutable Ref<Sprite> targetSprite_;

    /// The counter found last, so that a turn does not search the scene for every block.
    mutable Ref<RewardletTarget> rewardletTarget_;
};

/// The description of the blocks of class `T`.
template <class T, class Base = BlockDescription>
class BlockDescriptionOf : public Base {
public:
    std::shared_ptr<Block> CreateBlock(GameManager& gameManager, Tilemap& tilemap, Cell cell) const override {
        const auto block = std::make_shared<T>();
        block->Init(*this, gameManager, tilemap, cell);
        return block;
    }
};
