#pragma once

#include "host/ui/layout/LayoutGroup.h"

/// What rows and columns share. A child keeps its own size unless the group controls it. Along the line a
/// controlled child gets the size it prefers; across the line it fills the group. A child with `flex` (see
/// `LayoutElement`) is always controlled along the line, and shares the room that is left.
class LineLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LineLayout>& type);

    std::optional<float> PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LineLayout(Axis along) : along_(along) {}

private:
    bool Controls(Axis axis) const { return axis == AxisX ? controlsWidth_ : controlsHeight_; }
    float FlexOf(const RectTransform& child) const;

    /// The child's size before any room is shared out.
    float NaturalSize(const RectTransform& child, Axis axis) const;
    float NaturalLength(std::span<RectTransform* const> children) const;

    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis along_;
    float spacing_ = 0;
    bool controlsWidth_ = false;
    bool controlsHeight_ = false;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(AxisX) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(AxisY) {}
};
