#pragma once

#include <vector>

#include "host/graphics/tiles/Tile.h"

class BlockDescription;

/// The characters in which boards and pieces are drawn, and the kinds of block that their tiles belong to.
class BlockLegend final : public TileLegend {
public:
    static void Describe(TypeBuilder<BlockLegend>& type);

    std::vector<Ref<BlockDescription>> blocks;

    /// Null for an empty cell, and for a tile of no listed kind.
    const BlockDescription* KindOf(const Ref<Tile>& tile) const;

    void Check() const override;
};
