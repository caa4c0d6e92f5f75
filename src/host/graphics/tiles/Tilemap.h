#pragma once

#include "host/graphics/tiles/TileCells.h"
#include "host/scene/Component.h"

class Grid;

/// Cells that each hold a tile or nothing, with the lower-left corner of cell (0, 0) on the object. They are
/// one unit square unless a `Grid` says otherwise. A clone has the tiles that its original has at the time.
///
/// Content draws `rows` of characters from a `legend`, top row first; `origin` is the lower-left cell.
class Tilemap final : public Component {
public:
    static void Describe(TypeBuilder<Tilemap>& type);

    /// Tints every tile.
    Color color;

    Ref<Tile> GetTile(Cell cell) const { return cells_.Get(cell); }
    bool HasTile(Cell cell) const { return static_cast<bool>(GetTile(cell)); }

    /// An empty handle empties the cell.
    void SetTile(Cell cell, Ref<Tile> tile) { Fill({cell, cell + 1}, tile); }
    void Fill(const CellBounds& block, Ref<Tile> tile) { cells_.Fill(block, tile); }
    void Clear() { Fill(cellBounds(), {}); }

    /// They grow to take in each tile written, and shrink only when compressed.
    CellBounds cellBounds() const { return cells_.bounds(); }
    void CompressBounds() { cells_.Compress(); }

    Vec2 cellSize() const;

    /// The cell's lower-left corner.
    Vec2 CellToWorld(Cell cell) const;
    Vec2 CellCenterToWorld(Cell cell) const;

    /// A cell's own corner always gives that cell, even when rounding has left it a hair outside.
    Cell WorldToCell(Vec2 point) const;

    void OnFieldsChanged() override;

private:
    void OnParentChanged() override;

    Ref<TileLegend> legend_;
    Cell origin_{0, 0};
    TileCells cells_;
    mutable Ref<Grid> grid_;
};
