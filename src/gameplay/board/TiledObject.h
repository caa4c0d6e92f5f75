#pragma once

#include "host/graphics/tiles/Tilemap.h"

class Grid;
class TilemapRenderer;

/// Something made of tiles: a level, a piece or its ghost.
class TiledObject : public Component {
public:
    static void Describe(TypeBuilder<TiledObject>& type);

    Ref<Grid> grid;
    Ref<Tilemap> tilemap;
    Ref<TilemapRenderer> tilemapRenderer;

    int width() const { return tilemap->cellBounds().width(); }
    int height() const { return tilemap->cellBounds().height(); }

    /// From the object's origin to the middle of its cells.
    Vec2 offset() const { return tilemap->cellBounds().center(); }

    void RefreshBounds() { tilemap->CompressBounds(); }

    /// Every cell that holds a tile gets this one.
    void ReplaceTiles(const Ref<Tile>& tile);

    void ChangeSortingOrderBy(int delta);
    void SetSortingOrder(int sortingOrder);
    void ClearSortingOrder() { SetSortingOrder(defaultSortingOrder_); }

    void Check() const override;

protected:
    TiledObject() = default;

    void OnCreate() override;

private:
    int defaultSortingOrder_ = 0;
};
