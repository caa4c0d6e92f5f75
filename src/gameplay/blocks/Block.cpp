/*
 * Carries out hits on one cell of a tile map. The block stores no state of its own: questions read
 * the cell's tile, and changes write it. `Clear` and `StepDown` both end in `HitTo`, which writes
 * the tile, shows the effect and, if the cell is now empty, collects the reward and reports to the
 * game manager. The four-argument `Init` must come first, since everything else follows the
 * references it sets.
 */
#include "gameplay/blocks/Block.h"

#include <algorithm>

#include "foundation/objects/TilemapUtils.h"
#include "gameplay/effects/Rewardlet.h"
#include "gameplay/effects/RewardletsManager.h"
#include "gameplay/rules/GameManager.h"
#include "host/scene/SceneObject.h"

void Block::Init(const BlockDescription& description, GameManager& gameManager, Tilemap& tilemap, Cell cell) {
    description_ = &description;
    gameManager_ = &gameManager;
    tilemap_ = &tilemap;
    position_ = cell;
    // The subclass's hook runs last, so it can already use the description, the manager and the
    // cell.
    Init();
}

GameDisplay& Block::gameDisplay() const {
    return *gameManager().gameDisplay();
}

LevelTargetsManager& Block::targetsManager() const {
    return gameManager().targetsManager();
}

Ref<Tile> Block::tile() const {
    return TilemapUtils::GetTile(*tilemap_, position_);
}

bool Block::isClear() const {
    return !tilemap_->HasTile(position_);
}

Vec2 Block::worldPosition() const {
    return tilemap_->CellToWorld(position_);
}

Vec2 Block::cellCenterWorldPosition() const {
    return tilemap_->CellCenterToWorld(position_);
}

Blocks Block::ChainReact(const Blocks&, const Blocks&) {
    TryClear();
    return {};
}

void Block::CollectReward() {
    LevelTarget* const target = targetsManager().GetTarget(description());
    if (!target) return;
    target->Collect();
    // A complete target still gets its rewardlet: the player sees every block of the kind go to it.
    const Ref<BlockClearRewardlet> rewardlet = description().CreateRewardlet(cellCenterWorldPosition());
    if (rewardlet && gameManager().blockRewardletsManager)
        gameManager().blockRewardletsManager->Queue(rewardlet);
}

void Block::SetTile(const Ref<Tile>& tile) {
    // An empty cell is written as no tile, although `tile()` reads it as the null tile.
    tilemap_->SetTile(position_, tile == NullTile::Value() ? Ref<Tile>() : tile);
}

void Block::SetState(int index) {
    const auto& tiles = description_->tileTypes;
    // With three tiles, states 0 to 2 show one, while -1 or 3 empties the cell.
    SetTile(index >= 0 && index < std::ssize(tiles) ? tiles[index] : Ref<Tile>());
}

void Block::ShowHit() const {
    const Ref<SceneObject>& effect =
        isClear() && description_->clearFxPrefab ? description_->clearFxPrefab : description_->hitFxPrefab;
    if (effect) effect->Clone()->transform().SetPosition(cellCenterWorldPosition());
}

void Block::Clear() {
    if (isClear()) return;
    HitTo(-1);
}

void Block::StepDown() {
    if (isClear()) return;
    // State 0 steps to -1 and empties the cell. A tile missing from `tileTypes` reads as -1 and
    // steps to -2, which empties it too.
    HitTo(tileIndex() - 1);
}

void Block::HitTo(int state) {
    // The report hands the cell to a new block, which may be the end of this one.
    const std::shared_ptr<Block> self = shared_from_this();
    // The tile is written first, because `ShowHit` and the test after it read the new state.
    SetState(state);
    ShowHit();
    if (!isClear()) return;
    CollectReward();
    if (description_->isPickup) {
        gameManager().OnPickupCleared(*this);
    } else {
        gameManager().OnBlockCleared(*this);
    }
}

Blocks Except(const Blocks& candidates, const Blocks& excluded) {
    Blocks result;
    result.reserve(candidates.size());
    for (const auto& candidate : candidates) {
        if (std::ranges::find(excluded, candidate) != excluded.end()) continue;
        // Candidates A, B, A, C with B excluded give A, C.
        if (std::ranges::find(result, candidate) != result.end()) continue;
        result.push_back(candidate);
    }
    return result;
}
