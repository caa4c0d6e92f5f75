/*
 * Hands out one shared tile, recognised by its address.
 */
#include "foundation/objects/NullTile.h"

#include "host/core/HostLocal.h"

namespace {

constinit HostLocal<NullTile> nullTile;

} // namespace

Ref<Tile> NullTile::Value() {
    return &*nullTile;
}
