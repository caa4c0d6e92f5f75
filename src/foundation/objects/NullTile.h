#pragma once

#include "host/graphics/tiles/Tile.h"

/// Stands for "no tile", so that an empty cell can be compared and looked up like any other.
class NullTile final : public Tile {
public:
    /// The same one for the whole run.
    static Ref<Tile> Value();
};
