/*
 * Mirrors the cells of a piece in a single tile, snaps them to the board's grid and swaps that
 * tile when the placement turns valid or invalid.
 */
#include "gameplay/pieces/Ghost.h"

#include "gameplay/board/Level.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/tiles/TilemapRenderer.h"
#include "host/scene/SceneObject.h"

void Ghost::Describe(TypeBuilder<Ghost>& type) {
    type.Base<TiledObject>()
        .Field("invalidTileTemplate", &Ghost::invalidTileTemplate)
        .Field("validTileTemplate", &Ghost::validTileTemplate);
}

void Ghost::Copy(const Tilemap& shape, const Ref<Tile>& tile) {
    validTileTemplate = tile;
    tilemap->Clear();
    for (const Cell cell : shape.cellBounds()) {
        if (shape.HasTile(cell)) tilemap->SetTile(cell, tile);
    }
    RefreshBounds();
    // The cells show the valid look now, whatever was shown before.
    isValid_.reset();
}

void Ghost::SetPosition(Vec2 target, const Level& level) {
    // Rounding picks the nearest corner instead of the cell that the point lies in. With cells one
    // unit wide on whole numbers, x = 2.7 goes to 3, although it lies in the cell that starts at
    // 2.
    const Vec2 snapped(static_cast<float>(RoundToInt(target.x)), static_cast<float>(RoundToInt(target.y)));
    transform().SetPosition(level.tilemap->CellToWorld(level.tilemap->WorldToCell(snapped)));
}

void Ghost::SetValid(bool valid) {
    // Saves retiling in every frame of a drag. An empty optional equals neither true nor false, so
    // the first call after Copy goes through.
    if (isValid_ == valid) return;
    isValid_ = valid;
    ReplaceTiles(valid ? validTileTemplate : invalidTileTemplate);
}

void Ghost::SetVisible(bool visible) {
    if (tilemapRenderer) tilemapRenderer->SetEnabled(visible);
}
