#pragma once

#include <span>
#include <vector>

#include "host/ui/layout/ILayoutElement.h"
#include "host/ui/layout/LayoutController.h"

/// Places its children, left to right and top to bottom. It moves them without touching their anchors, and
/// takes no notice of their scale.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

protected:
    void OnChildrenChanged() override { Invalidate(); }

    /// The active children that have a rectangle and do not ignore the layout. Valid until the next call.
    std::span<RectTransform* const> CollectChildren() const;

    float Padding(Axis axis) const { return padding_.total()[axis]; }

    /// The group's size inside its padding.
    float Room(Axis axis) const { return rectTransform().size()[axis] - Padding(axis); }

    /// How far from the left or the top something of that size begins, once aligned in the room.
    float AlignedStart(Axis axis, float size) const;

    /// Puts the child's left or top edge that far inside the padding.
    void Place(RectTransform& child, Axis axis, float start) const;

private:
    Insets padding_;
    Anchors alignment_;
    mutable std::vector<RectTransform*> children_;
};
