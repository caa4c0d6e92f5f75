/*
 * Finds the corners of the ring of walls when the level is created, then redraws the ring with its
 * own tile, which needs those corners. The bounds that the level reports all rest on them.
 */
#include "gameplay/board/Level.h"

#include "gameplay/board/LevelDescription.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/tiles/TilemapRenderer.h"
#include "host/scene/SceneObject.h"

void Level::Describe(TypeBuilder<Level>& type) {
    type.Base<TiledObject>()
        .Field("pickupTilemap", &Level::pickupTilemap)
        .Field("ringTile", &Level::ringTile);
}

bool Level::IsWithinBounds(Cell cell) const {
    const Cell min = minPos();
    const Cell max = maxPos();
    // Strict on all sides, as the corners belong to the ring: between (0,0) and (9,9), (1,8) is
    // inside and (9,5) is not.
    return min.x < cell.x && cell.x < max.x && min.y < cell.y && cell.y < max.y;
}

void Level::OnCreate() {
    TiledObject::OnCreate();
    FindMinMaxCellPositions();
    DrawRing();
    if (pickupTilemap) pickupTilemapRenderer = pickupTilemap->object().GetComponent<TilemapRenderer>();
}

void Level::FindMinMaxCellPositions() {
    // Whole cells are taken, not the least of each axis: on a board whose ring is a full rectangle both are
    // the ring's corners.
    for (const Cell cell : tilemap->cellBounds()) {
        if (!tilemap->HasTile(cell)) continue;
        // One smaller coordinate is enough to replace the cell. On a full rectangle the lower-left
        // corner beats whatever was held before it, and nothing beats it afterwards.
        if (!minPos_ || cell.x < minPos_->x || cell.y < minPos_->y) minPos_ = cell;
        if (!maxPos_ || cell.x > maxPos_->x || cell.y > maxPos_->y) maxPos_ = cell;
    }
}

void Level::DrawRing() {
    if (!ringTile || !minPos_ || !maxPos_) return;
    for (const Cell cell : tilemap->cellBounds()) {
        const bool isOnRing =
            cell.x == minPos_->x || cell.x == maxPos_->x || cell.y == minPos_->y || cell.y == maxPos_->y;
        // A gap in the ring stays a gap.
        if (isOnRing && tilemap->HasTile(cell)) tilemap->SetTile(cell, ringTile);
    }
}
