/*
 * Registers the fields of tiles and their legend, and checks the legend's keys.
 */
#include "host/graphics/tiles/Tile.h"

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"

void Tile::Describe(TypeBuilder<Tile>& type) {
    type.Field("sprite", &Tile::sprite).Field("color", &Tile::color);
}

void TileLegend::Describe(TypeBuilder<TileLegend>& type) {
    type.Field("tiles", &TileLegend::tiles);
}

// The size counts bytes, so a character beyond ASCII, which takes two or more in UTF-8, is
// refused, as is an empty key.
void TileLegend::Check() const {
    for (const auto& [key, tile] : tiles) {
        if (key.size() != 1 || key[0] == Empty)
            throw ContentException("expected one ASCII character other than a dot, found \"" + key + "\"");
    }
}
