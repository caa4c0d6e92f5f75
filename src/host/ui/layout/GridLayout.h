#pragma once

#include "host/ui/layout/LayoutGroup.h"

/// Gives every child one cell, row by row. A last row that is short is aligned by itself.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    /// With no fixed number of columns it has no width of its own, and its height depends on its width.
    std::optional<float> PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    void Check() const override;

private:
    int ColumnsFor(int childCount) const;
    int RowsFor(int childCount) const;

    /// The size of that many cells side by side.
    float Extent(Axis axis, int cellCount) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};

    /// 0 for as many as fit.
    int columns_ = 0;
};
