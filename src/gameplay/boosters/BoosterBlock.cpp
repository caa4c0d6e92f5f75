/*
 * Puts booster blocks on pieces and works out what they hit when they react. A description's Apply
 * writes the booster's tile over one of a piece's cells. On the board, ChainReact either returns
 * the booster itself or clears it and asks its kind for a pattern. The kinds differ only in the
 * cells they gather: those cells are shown with effects, turned into blocks and pickups, and
 * stripped of the excluded blocks before they go back to the caller.
 */
#include "gameplay/boosters/BoosterBlock.h"

#include <algorithm>

#include "foundation/helpers/IListExtension.h"
#include "gameplay/board/Level.h"
#include "gameplay/boosters/BoosterBlockKinds.h"
#include "gameplay/rules/GameManager.h"
#include "host/animation/tweens/Tween.h"
#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace {

/// Seconds that an effect takes along a line of the pattern, whatever its length.
constexpr float LineFXDuration = 1;

constexpr Cell PlusDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr Cell CrossDirections[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

} // namespace

void BoosterBlockDescription::Describe(TypeBuilder<BoosterBlockDescription>& type) {
    type.Base<BlockDescription>()
        .Field("displayName", &BoosterBlockDescription::displayName_)
        .Field("boosterFxPrefab", &BoosterBlockDescription::boosterFxPrefab);
}

void BoosterBlockDescription::Apply(Tilemap& tilemap) const {
    const Ref<Tile> boosterTile = tile();
    if (!boosterTile) return;

    std::vector<Cell> cells;
    for (const Cell cell : tilemap.cellBounds()) {
        if (tilemap.HasTile(cell)) cells.push_back(cell);
    }
    // A map without tiles is left alone, since there is no front cell to replace.
    if (cells.empty()) return;
    IListExtension::Shuffle(cells);
    tilemap.SetTile(cells.front(), boosterTile);
}

Ref<SceneObject> BoosterBlockDescription::CreateBoosterFX(Vec2 position) const {
    if (!boosterFxPrefab) return {};
    const Ref<SceneObject> fx = boosterFxPrefab->Clone();
    fx->transform().SetPosition(position);
    return fx;
}

Blocks BoosterBlock::ChainReact(const Blocks& excludedBlocks, const Blocks& currentReactionBlocks) {
    const bool isBoostersOnly =
        std::ranges::all_of(currentReactionBlocks, [](const std::shared_ptr<Block>& block) {
            return dynamic_cast<const BoosterBlock*>(block.get()) != nullptr;
        });
    // Among other kinds of block, the booster only adds itself to the reaction. Its pattern goes
    // off once the current reaction holds nothing but boosters, so a booster hit together with a
    // plain block waits.
    if (!isBoostersOnly) return {shared_from_this()};

    // The pattern is built around position() after this call, so clearing must leave the position
    // readable.
    TryClear();
    return ApplyBoosterPattern(excludedBlocks);
}

Blocks BoosterBlock::ApplyLines(std::span<const Cell> patternDirections, const Blocks& excludedBlocks) const {
    Pattern pattern;
    for (const Cell direction : patternDirections) {
        // Every ray begins at the booster's own cell, so a pattern of four rays holds that cell
        // four times.
        const Pattern line = AddLineToPattern(direction);
        pattern.insert(pattern.end(), line.begin(), line.end());
        SpawnFX(line);
    }
    return Except(GetCandidateBlocksFromPattern(pattern), excludedBlocks);
}

BoosterBlock::Pattern BoosterBlock::AddLineToPattern(Cell direction) const {
    const Level& level = *gameManager().level();
    // The own cell goes in without a bounds test, so a line is never empty. On columns 0 to 8, a
    // booster at (3, 2) looking along (1, 0) gets (3, 2) to (8, 2), six cells.
    Pattern line{position()};
    for (Cell cell = position() + direction; level.IsWithinBounds(cell); cell += direction)
        line.push_back(cell);
    return line;
}

Blocks BoosterBlock::GetCandidateBlocksFromPattern(const Pattern& pattern) const {
    Blocks candidates;
    for (const Cell cell : pattern) {
        // Blocks and pickups are looked up separately, as a cell can hold one of each. Cells that
        // yield neither add nothing.
        if (std::shared_ptr<Block> block = gameManager().GetBlock(cell);
            block && block->description().isClearable)
            candidates.push_back(std::move(block));
        if (std::shared_ptr<Block> pickup = gameManager().GetPickup(cell); IsCollectablePickup(pickup.get()))
            candidates.push_back(std::move(pickup));
    }
    return Except(candidates, {});
}

bool BoosterBlock::IsCollectablePickup(const Block* pickup) const {
    if (!pickup || pickup->description().isEmpty) return false;
    const std::shared_ptr<Block> above = gameManager().GetBlock(pickup->position());
    // A pickup counts only where the block over it is of an empty kind. One that is still covered
    // is not hit, and neither is one in a cell without any block.
    return above && above->description().isEmpty;
}

void BoosterBlock::SpawnPatternFX(const Pattern& pattern) const {
    for (const Cell cell : pattern) SpawnFX(cell);
}

Ref<SceneObject> BoosterBlock::SpawnFX(Cell cell) const {
    return descriptionTyped<BoosterBlockDescription>().CreateBoosterFX(tilemap().CellCenterToWorld(cell));
}

void BoosterBlock::SpawnFX(const Pattern& path) const {
    // A ray of one cell means that the booster stands at the edge, with nowhere for the effect to
    // travel.
    if (path.size() < 2) return;
    const Ref<SceneObject> fx = SpawnFX(path.front());
    if (!fx) return;
    Tween::MoveLocal(fx, tilemap().CellCenterToWorld(path.back()), LineFXDuration).OnComplete(fx, [fx] {
        fx->Destroy();
    });
}

Blocks PlusBoosterBlock::ApplyBoosterPattern(const Blocks& excludedBlocks) {
    return ApplyLines(PlusDirections, excludedBlocks);
}

Blocks CrossBoosterBlock::ApplyBoosterPattern(const Blocks& excludedBlocks) {
    return ApplyLines(CrossDirections, excludedBlocks);
}

Blocks CircleBoosterBlock::ApplyBoosterPattern(const Blocks& excludedBlocks) {
    Pattern pattern;
    for (int x = -1; x <= 1; ++x) {
        // The offset (0, 0) is included, so a booster at (4, 4) covers columns 3 to 5 and rows 3
        // to 5, its own cell among them.
        for (int y = -1; y <= 1; ++y) pattern.push_back(position() + Cell(x, y));
    }
    SpawnPatternFX(pattern);
    return Except(GetCandidateBlocksFromPattern(pattern), excludedBlocks);
}

Blocks NullBoosterBlock::ApplyBoosterPattern(const Blocks&) {
    throw NotImplementedException("A null booster never reaches the board: its description writes no tile");
}
