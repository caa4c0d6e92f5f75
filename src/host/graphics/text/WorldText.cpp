#include "host/graphics/text/WorldText.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/Transform.h"

void WorldText::Describe(TypeBuilder<WorldText>& type) {
    type.Base<Renderer>().Base<TextBlock>().Field("color", &WorldText::color).Field("size", &WorldText::size);
}

WorldText::WorldText() {
    SetStyle({.size = 0.5f});
}

Rect WorldText::bounds() const {
    return (transform().localToWorld() * Affine{.origin = textBox().min}).TransformBounds(layout().bounds());
}

void WorldText::Draw(DrawList& list, const Affine& worldToScreen) {
    DrawText(list, worldToScreen * transform().localToWorld(), color);
}

void WorldText::OnFieldsChanged() {
    Renderer::OnFieldsChanged();
    RefreshText();
}
