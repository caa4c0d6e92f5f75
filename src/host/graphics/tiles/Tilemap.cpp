#include "host/graphics/tiles/Tilemap.h"

#include "host/core/TypeBuilder.h"
#include "host/graphics/tiles/Grid.h"
#include "host/scene/SceneObject.h"

void Tilemap::Describe(TypeBuilder<Tilemap>& type) {
    type.Field("color", &Tilemap::color)
        .Field("legend", &Tilemap::legend_)
        .Field("origin", &Tilemap::origin_)
        .Field("rows", &Tilemap::cells_);
}

Vec2 Tilemap::cellSize() const {
    if (!grid_) grid_ = object().GetComponentInParents<Grid>();
    return grid_ ? grid_->cellSize : Vec2(1);
}

Vec2 Tilemap::CellToWorld(Cell cell) const {
    return transform().TransformPoint(Vec2(cell) * cellSize());
}

Vec2 Tilemap::CellCenterToWorld(Cell cell) const {
    return transform().TransformPoint((Vec2(cell) + 0.5f) * cellSize());
}

Cell Tilemap::WorldToCell(Vec2 point) const {
    constexpr float Hair = 1e-4f;
    const Vec2 cells = transform().InverseTransformPoint(point) / cellSize() + Hair;
    return {FloorToInt(cells.x), FloorToInt(cells.y)};
}

void Tilemap::OnFieldsChanged() {
    cells_.ResolveRows(legend_.get(), origin_);
}

void Tilemap::OnParentChanged() {
    grid_ = {};
}
