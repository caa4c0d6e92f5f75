#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/pools/PrefabPool.h"
#include "gameplay/board/TileHighlighter.h"

class GameManager;
class Level;
class ParticleSystem;
class Tile;
class Tilemap;
class TilemapRenderer;

/// Draws what surrounds the blocks: the empty cells, the frame, the lines about to clear and their bursts.
class GameDisplay final : public Component {
public:
    static void Describe(TypeBuilder<GameDisplay>& type);

    Ref<Tilemap> backgroundTilemap;
    Ref<TilemapRenderer> backgroundTilemapRenderer;
    Ref<Tile> backgroundTile;
    Ref<ParticleSystem> clearEffectPrefab;
    Ref<TileHighlighter> tileHighlighterPrefab;
    Ref<SpriteRenderer> borderSprite;

    /// Both sides together.
    float borderWidth = 0;

    const std::vector<Cell>& highlightedPositions() const { return highlightedPositions_; }
    const std::vector<Ref<TileHighlighter>>& tileHighlighters() const { return tileHighlighters_; }

    void DrawBackgroundTiles(const Level& level);
    void ClearAllTiles();

    /// The same cells as before, in any order, keep their running pulse.
    void ShowHighlightTiles(std::span<const Cell> positions);
    void ClearHighlights();

    void CreateClearFX(std::span<const Cell> positions, Color clearColor, const Tilemap& sourceTilemap) const;

private:
    void OnCreate() override;

    Ref<GameManager> gameManager_;
    std::optional<PrefabPool<TileHighlighter>> tileHighlighterPool_;
    std::vector<Cell> highlightedPositions_;
    std::vector<Ref<TileHighlighter>> tileHighlighters_;
};
