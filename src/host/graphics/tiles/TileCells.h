#pragma once

#include <memory>
#include <vector>

#include "host/graphics/tiles/CellBounds.h"
#include "host/graphics/tiles/Tile.h"

/// The tiles of a tile map. The bounds grow to take in each tile written, and shrink only when compressed.
class TileCells {
public:
    const CellBounds& bounds() const { return bounds_; }

    Ref<Tile> Get(Cell cell) const { return bounds_.Contains(cell) ? tiles_[IndexOf(cell)] : Ref<Tile>(); }
    void Fill(const CellBounds& block, Ref<Tile> tile);
    void Compress();

    /// Turns the rows that were read, if any, into tiles. The legend and the origin may be written after the
    /// rows, or in another file, which is why reading alone cannot. Throws `ContentException`.
    void ResolveRows(const TileLegend* legend, Cell origin);

    friend void ReadValue(TileCells& value, const DataNode& data, ReadContext& context);

private:
    std::size_t IndexOf(Cell cell) const {
        return static_cast<std::size_t>(cell.y - bounds_.min.y) * bounds_.width() + (cell.x - bounds_.min.x);
    }
    void SetBounds(const CellBounds& bounds);

    CellBounds bounds_;
    std::vector<Ref<Tile>> tiles_;
    std::shared_ptr<const DataNode> unresolvedRows_;
};
