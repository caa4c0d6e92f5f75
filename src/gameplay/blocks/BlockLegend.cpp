/*
 * Finds the block kind behind a tile by asking each listed kind in turn, and rejects a legend with
 * a tile that no kind shows.
 */
#include "gameplay/blocks/BlockLegend.h"

#include "gameplay/blocks/BlockDescription.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"

void BlockLegend::Describe(TypeBuilder<BlockLegend>& type) {
    type.Base<TileLegend>().Field("blocks", &BlockLegend::blocks);
}

const BlockDescription* BlockLegend::KindOf(const Ref<Tile>& tile) const {
    if (!tile) return nullptr;
    // The first kind that shows the tile wins, so the list's order decides between kinds that
    // share one.
    for (const Ref<BlockDescription>& kind : blocks) {
        if (kind->ShowsTile(tile)) return kind.get();
    }
    return nullptr;
}

void BlockLegend::Check() const {
    TileLegend::Check();
    for (const auto& [key, tile] : tiles) {
        if (!KindOf(tile))
            throw ContentException("the tile of \"" + key + "\" belongs to none of the listed blocks");
    }
}
