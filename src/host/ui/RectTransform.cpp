#include "host/ui/RectTransform.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/layout/Layout.h"

namespace {

Vec2 PivotFor(const Anchors& anchors) {
    const auto edgeOrMiddle = [](float at) { return at == 0 || at == 1 ? at : 0.5f; };
    return {edgeOrMiddle(anchors.center().x), edgeOrMiddle(anchors.center().y)};
}

} // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchor", &RectTransform::anchors_)
        .Field("size", &RectTransform::relativeSize_)
        .Field("insets", &RectTransform::insets_)
        .Field("pivot", &RectTransform::pivot_);
}

RectTransform& RectTransform::Ensure(SceneObject& object) {
    const Ref<RectTransform> own = object.GetComponent<RectTransform>();
    return own ? *own : *object.AddComponent<RectTransform>(Anchors::Stretch());
}

void RectTransform::SetSize(Vec2 size) {
    SetRelativeSize(size - span_);
}

void RectTransform::SetSize(Axis axis, float size) {
    // Going by the anchors and back would let rounding creep in.
    if (size == rect_.size()[axis]) return;
    Vec2 relative = relativeSize_;
    relative[axis] = size - span_[axis];
    SetRelativeSize(relative);
}

void RectTransform::SetRelativeSize(Vec2 size) {
    if (std::exchange(relativeSize_, size) != size) Refresh();
}

Vec2 RectTransform::anchoredPosition() const {
    return transform().offset();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    transform().SetOffset(position);
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    anchors_ = anchors;
    Refresh();
}

void RectTransform::SetInsets(const Insets& insets) {
    insets_ = insets;
    Refresh();
}

Vec2 RectTransform::pivot() const {
    return rootSize_ ? Vec2(0.5f) : pivot_.value_or(PivotFor(anchors_));
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Refresh();
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
    const Affine& toWorld = transform().localToWorld();
    return {toWorld.TransformPoint(rect_.min), toWorld.TransformPoint({rect_.min.x, rect_.max.y}),
            toWorld.TransformPoint(rect_.max), toWorld.TransformPoint({rect_.max.x, rect_.min.y})};
}

Rect RectTransform::worldBounds() const {
    return transform().localToWorld().TransformBounds(rect_);
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const Affine& toWorld = transform().localToWorld();
    return toWorld.determinant() != 0 && rect_.Contains(toWorld.Inverse().TransformPoint(point));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = Canvas::RootOf(object());
    return transform().InverseTransformPoint(canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint);
}

Ref<RectTransform> RectTransform::parentRect() const {
    const SceneObject* const parent = object().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::OnFieldsChanged() {
    Refresh();
}

void RectTransform::OnParentChanged() {
    Refresh();
}

void RectTransform::SetRootSize(std::optional<Vec2> size) {
    if (std::exchange(rootSize_, size) != size) Refresh();
}

void RectTransform::Refresh() {
    const Ref<RectTransform> parent = parentRect();
    Place(parent ? parent->rect_ : Rect());
}

void RectTransform::Place(const Rect& parent) {
    const Rect area = AnchoredArea(parent);
    span_ = area.size();
    transform().SetAnchor(area.At(pivot()));

    const Vec2 size = rootSize_.value_or(span_ + relativeSize_);
    const Rect rect{-size * pivot(), size * (1.0f - pivot())};
    if (std::exchange(rect_, rect) == rect) return;
    Layout::Invalidate(object());
    for (const SceneObject* const child : object().children()) {
        if (const Ref<RectTransform> below = child->GetComponent<RectTransform>()) below->Place(rect_);
    }
}

Rect RectTransform::AnchoredArea(const Rect& parent) const {
    Insets margins = insets_;
    if (anchors_.min.x == anchors_.max.x) margins.left = margins.right = 0;
    if (anchors_.min.y == anchors_.max.y) margins.bottom = margins.top = 0;
    return margins.Shrink({parent.At(anchors_.min), parent.At(anchors_.max)});
}
