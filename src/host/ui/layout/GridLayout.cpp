#include "host/ui/layout/GridLayout.h"

#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize_)
        .Field("spacing", &GridLayout::spacing_)
        .Field("columns", &GridLayout::columns_);
}

std::optional<float> GridLayout::PreferredSize(Axis axis) const {
    if (axis == AxisX && columns_ <= 0) return std::nullopt;
    const int count = static_cast<int>(CollectChildren().size());
    return Extent(axis, axis == AxisX ? ColumnsFor(count) : RowsFor(count)) + Padding(axis);
}

void GridLayout::Arrange(Axis axis) {
    const auto children = CollectChildren();
    const int count = static_cast<int>(children.size());
    const int columns = ColumnsFor(count);
    for (int i = 0; i < count; ++i) {
        const Vec2i cell{i % columns, i / columns};
        const Vec2i cellCount{std::min(columns, count - cell.y * columns), RowsFor(count)};
        const float start = AlignedStart(axis, Extent(axis, cellCount[axis]));
        children[i]->SetSize(axis, cellSize_[axis]);
        Place(*children[i], axis, start + cell[axis] * (cellSize_[axis] + spacing_[axis]));
    }
}

void GridLayout::Check() const {
    if (cellSize_.x <= 0 || cellSize_.y <= 0) throw ArgumentException("a grid's cellSize must be above zero");
}

int GridLayout::ColumnsFor(int childCount) const {
    // A hair of slack, so that cells which fit exactly are not lost to rounding.
    const int fitting = FloorToInt((Room(AxisX) + spacing_.x + 0.01f) / (cellSize_.x + spacing_.x));
    return std::max(1, std::min(childCount, columns_ > 0 ? columns_ : fitting));
}

int GridLayout::RowsFor(int childCount) const {
    const int columns = ColumnsFor(childCount);
    return (childCount + columns - 1) / columns;
}

float GridLayout::Extent(Axis axis, int cellCount) const {
    return cellCount > 0 ? cellCount * (cellSize_[axis] + spacing_[axis]) - spacing_[axis] : 0;
}
