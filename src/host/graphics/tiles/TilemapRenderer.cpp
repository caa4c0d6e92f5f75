#include "host/graphics/tiles/TilemapRenderer.h"

#include "host/core/DataNode.h"
#include "host/graphics/DrawList.h"
#include "host/graphics/tiles/Tilemap.h"
#include "host/scene/SceneObject.h"

Rect TilemapRenderer::bounds() const {
    Rect local;
    if (const Tilemap* const map = tilemap())
        local = {Vec2(map->cellBounds().min) * map->cellSize(),
                 Vec2(map->cellBounds().max) * map->cellSize()};
    return transform().localToWorld().TransformBounds(local);
}

void TilemapRenderer::Draw(DrawList& list, const Affine& worldToScreen) {
    const Tilemap* const map = tilemap();
    if (!map) return;
    const Affine toScreen = worldToScreen * transform().localToWorld();
    const CellBounds cells = map->cellBounds();
    const Vec2 cellSize = map->cellSize();
    for (int y = cells.max.y - 1; y >= cells.min.y; --y) {
        for (int x = cells.min.x; x < cells.max.x; ++x) {
            const Tile* const tile = map->GetTile({x, y}).get();
            const Sprite* const sprite = tile ? tile->sprite.get() : nullptr;
            if (!sprite) continue;
            const Vec2 center = (Vec2(x, y) + 0.5f) * cellSize;
            const Rect rect = sprite->rect();
            list.AddImage(sprite->texture(), {center + rect.min, center + rect.max}, toScreen,
                          tile->color * map->color);
        }
    }
}

void TilemapRenderer::Check() const {
    if (!tilemap()) throw ContentException("a TilemapRenderer needs a Tilemap on its object");
}

const Tilemap* TilemapRenderer::tilemap() const {
    if (!tilemap_) tilemap_ = object().GetComponent<Tilemap>();
    return tilemap_.get();
}
