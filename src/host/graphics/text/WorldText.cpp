/*
 * Puts a text into the scene: the setters report each change, and drawing and bounds go through
 * the object's transform.
 */
#include "host/graphics/text/WorldText.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/Transform.h"

void WorldText::Describe(TypeBuilder<WorldText>& type) {
    type.Base<Renderer>()
        .Base<TextBlock>()
        .Field("color", &WorldText::color_)
        .Field("size", &WorldText::size_);
}

// The style's own default of 48 would count as world units here, in a box 1 unit high.
WorldText::WorldText() {
    SetStyle({.size = 0.5f});
}

void WorldText::SetColor(Color color) {
    color_ = color;
    MarkChanged();
}

void WorldText::SetSize(Vec2 size) {
    size_ = size;
    MarkChanged();
}

// The layout counts from the box's lower-left corner, the transform from its centre. For a box of
// 4 by 1 the origin shifts by (-2, -0.5).
Rect WorldText::bounds() const {
    return (transform().localToWorld() * Affine{.origin = textBox().min}).TransformBounds(layout().bounds());
}

void WorldText::Draw(DrawList& list, const Affine& worldToScreen) {
    DrawText(list, worldToScreen * transform().localToWorld(), color_);
}

void WorldText::OnFieldsChanged() {
    Renderer::OnFieldsChanged();
    RefreshText();
}
