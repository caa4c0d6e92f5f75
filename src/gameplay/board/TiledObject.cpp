/*
 * Gives things made of tiles their shared handling of tiles and drawing order. OnCreate remembers
 * the renderer's order and tightens the bounds, which the width, height and offset are read from.
 */
#include "gameplay/board/TiledObject.h"

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/tiles/Grid.h"
#include "host/graphics/tiles/TilemapRenderer.h"
#include "host/scene/SceneObject.h"

void TiledObject::Describe(TypeBuilder<TiledObject>& type) {
    type.Field("grid", &TiledObject::grid)
        .Field("tilemap", &TiledObject::tilemap)
        .Field("tilemapRenderer", &TiledObject::tilemapRenderer);
}

void TiledObject::OnCreate() {
    // Read once, before anything here changes it: ClearSortingOrder returns to this value however
    // many relative changes were added since.
    defaultSortingOrder_ = tilemapRenderer ? tilemapRenderer->sortingOrder() : 0;
    RefreshBounds();
}

void TiledObject::ReplaceTiles(const Ref<Tile>& tile) {
    for (const Cell cell : tilemap->cellBounds()) {
        // Empty cells inside the bounds stay empty, so the shape survives the change of tile.
        if (tilemap->HasTile(cell)) tilemap->SetTile(cell, tile);
    }
}

void TiledObject::ChangeSortingOrderBy(int delta) {
    tilemapRenderer->SetSortingOrder(tilemapRenderer->sortingOrder() + delta);
}

void TiledObject::SetSortingOrder(int sortingOrder) {
    tilemapRenderer->SetSortingOrder(sortingOrder);
}

void TiledObject::Check() const {
    if (!tilemap) throw ContentException(fmt::format("a {} needs its tilemap", object().name()));
    if (!tilemapRenderer)
        throw ContentException(fmt::format("a {} needs the renderer of its tilemap", object().name()));
}
