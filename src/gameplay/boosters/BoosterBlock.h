#pragma once

#include <span>
#include <string>

#include "gameplay/blocks/Block.h"

/// A block that a player brings into the level on a piece.
class IBoosterBlockDescription {
public:
    virtual ~IBoosterBlockDescription() = default;

    virtual Ref<Tile> tile() const = 0;
    virtual const std::string& displayName() const = 0;

    /// Turns one of a piece's cells, at random, into this booster.
    virtual void Apply(Tilemap& tilemap) const = 0;
    virtual Ref<SceneObject> CreateBoosterFX(Vec2 position) const = 0;
};

class BoosterBlockDescription : public BlockDescription, public IBoosterBlockDescription {
public:
    static void Describe(TypeBuilder<BoosterBlockDescription>& type);

    Ref<SceneObject> boosterFxPrefab;

    Ref<Tile> tile() const override { return tileTypes.empty() ? Ref<Tile>() : tileTypes.front(); }
    const std::string& displayName() const override { return displayName_; }
    void Apply(Tilemap& tilemap) const override;
    Ref<SceneObject> CreateBoosterFX(Vec2 position) const override;

private:
    std::string displayName_;
};

/// When its line clears, it hits a pattern of cells.
class BoosterBlock : public Block {
public:
    void TryClear() override { Clear(); }
    Blocks ChainReact(const Blocks& excludedBlocks, const Blocks& currentReactionBlocks) override;

protected:
    using Pattern = std::vector<Cell>;

    /// Shows the pattern, and gives the blocks that it hits.
    virtual Blocks ApplyBoosterPattern(const Blocks& excludedBlocks) = 0;

    /// The pattern of one ray in each direction.
    Blocks ApplyLines(std::span<const Cell> patternDirections, const Blocks& excludedBlocks) const;

    /// From the block's own cell to the edge of the field.
    Pattern AddLineToPattern(Cell direction) const;
    Blocks GetCandidateBlocksFromPattern(const Pattern& pattern) const;
    bool IsCollectablePickup(const Block* pickup) const;

    /// One effect on each cell.
    void SpawnPatternFX(const Pattern& pattern) const;
    Ref<SceneObject> SpawnFX(Cell cell) const;

    /// One effect that travels along the path.
    void SpawnFX(const Pattern& path) const;
};
