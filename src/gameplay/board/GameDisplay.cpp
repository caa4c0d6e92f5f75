/*
 * Draws the background and the frame, highlights cells, and spawns the bursts of cleared ones.
 * Highlighters are borrowed from a pool that OnCreate makes, and all go back before new ones are
 * shown. The highlighted cells are remembered, so that a repeated request can be told from a new
 * one. Without a background tilemap, a border sprite or a highlighter prefab, that part is simply
 * not drawn.
 */
#include "gameplay/board/GameDisplay.h"

#include <algorithm>

#include "gameplay/board/Level.h"
#include "gameplay/board/SpawnEffect.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/graphics/particles/ParticleSystem.h"
#include "host/graphics/tiles/TilemapRenderer.h"

namespace {

// Makes lists comparable whatever their order or repeats: (2,1), (0,1), (2,1) becomes (0,1),
// (2,1). The sort has to come first, as std::unique only drops equal neighbours.
std::vector<Cell> SortedSet(std::span<const Cell> cells) {
    std::vector<Cell> sorted(cells.begin(), cells.end());
    const auto before = [](Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    std::ranges::sort(sorted, before);
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

} // namespace

void GameDisplay::Describe(TypeBuilder<GameDisplay>& type) {
    type.Field("backgroundTilemap", &GameDisplay::backgroundTilemap)
        .Field("backgroundTilemapRenderer", &GameDisplay::backgroundTilemapRenderer)
        .Field("backgroundTile", &GameDisplay::backgroundTile)
        .Field("clearEffectPrefab", &GameDisplay::clearEffectPrefab)
        .Field("tileHighlighterPrefab", &GameDisplay::tileHighlighterPrefab)
        .Field("borderSprite", &GameDisplay::borderSprite)
        .Field("borderWidth", &GameDisplay::borderWidth);
}

void GameDisplay::DrawBackgroundTiles(const Level& level) {
    const CellBounds bounds = level.tilemap->cellBounds();
    // Takes the ring off each side. The upper bound is exclusive, so a map from 0 to 10 leaves 1
    // to 9, which is 8 cells; the border is then 8 plus borderWidth wide.
    const CellBounds field{bounds.min + 1, bounds.max - 1};
    if (backgroundTilemap) backgroundTilemap->Fill(field, backgroundTile);
    if (borderSprite) {
        borderSprite->SetIsSliced(true);
        borderSprite->SetSize(Vec2(field.size()) + borderWidth);
        borderSprite->transform().SetPosition(level.tilemap->transform().TransformPoint(level.offset()));
    }
}

void GameDisplay::ClearAllTiles() {
    if (backgroundTilemap) backgroundTilemap->Clear();
}

void GameDisplay::ShowHighlightTiles(std::span<const Cell> positions) {
    // Unchanged highlights keep their running pulse.
    if (SortedSet(positions) == SortedSet(highlightedPositions_)) return;
    ClearHighlights();
    // Stored before the test below, so highlightedPositions() reports the cells even when no
    // highlighter can be shown.
    highlightedPositions_.assign(positions.begin(), positions.end());
    if (!tileHighlighterPool_ || !gameManager_ || !gameManager_->level()) return;
    const Tilemap& board = *gameManager_->level()->tilemap;
    for (const Cell cell : positions) {
        const Ref<TileHighlighter> highlighter = tileHighlighterPool_->BorrowObject();
        highlighter->transform().SetPosition(board.CellCenterToWorld(cell));
        // A cell that the piece would fill has no sprite of its own: the ghost shows there.
        const Ref<Tile> tile = board.GetTile(cell);
        // Null is set as well, since a borrowed highlighter may still carry the sprite of its last
        // use.
        if (highlighter->spriteRenderer)
            highlighter->spriteRenderer->SetSprite(tile ? tile->sprite : nullptr);
        tileHighlighters_.push_back(highlighter);
    }
}

void GameDisplay::ClearHighlights() {
    if (tileHighlighterPool_) tileHighlighterPool_->ReturnAllObjects();
    highlightedPositions_.clear();
    tileHighlighters_.clear();
}

void GameDisplay::CreateClearFX(std::span<const Cell> positions, Color clearColor,
                                const Tilemap& sourceTilemap) const {
    for (const Cell cell : positions) {
        // A cell for which SpawnEffect gives null goes without a burst.
        if (const Ref<ParticleSystem> effect =
                SpawnEffect(clearEffectPrefab, sourceTilemap.CellCenterToWorld(cell)))
            effect->startColor = clearColor;
    }
}

void GameDisplay::OnCreate() {
    gameManager_ = object().GetComponent<GameManager>();
    ClearAllTiles();
    if (tileHighlighterPrefab) tileHighlighterPool_.emplace(tileHighlighterPrefab, 20);
}
