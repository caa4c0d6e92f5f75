#include "host/ui/layout/LayoutGroup.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/layout/Layout.h"

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding_).Field("alignment", &LayoutGroup::alignment_);
}

std::span<RectTransform* const> LayoutGroup::CollectChildren() const {
    children_.clear();
    for (const SceneObject* const child : object().children()) {
        if (!child->activeSelf() || Layout::IsIgnored(*child)) continue;
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>())
            children_.push_back(rect.get());
    }
    return children_;
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    const Vec2 point = alignment_.center();
    return (Room(axis) - size) * (axis == AxisX ? point.x : 1 - point.y);
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start) const {
    const Rect room = padding_.Shrink(rectTransform().rect());
    Vec2 position = child.anchoredPosition();
    const float local =
        axis == AxisX ? room.min.x + start - child.rect().min.x : room.max.y - start - child.rect().max.y;
    position[axis] = local - child.transform().anchor()[axis];
    child.SetAnchoredPosition(position);
}
