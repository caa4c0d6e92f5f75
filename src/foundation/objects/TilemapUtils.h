#pragma once

#include "foundation/objects/NullTile.h"
#include "host/graphics/tiles/Tilemap.h"

namespace TilemapUtils {

/// Never empty: a cell without a tile gives `NullTile::Value()`.
inline Ref<Tile> GetTile(const Tilemap& tilemap, Cell cell) {
    const Ref<Tile> tile = tilemap.GetTile(cell);
    return tile ? tile : NullTile::Value();
}

} // namespace TilemapUtils
