/*
 * Joins text drawing to the canvas and the layout: enabling, disabling or changing the text
 * invalidates the layout, because the preferred size depends on it.
 */
#include "host/ui/canvas/Label.h"

#include "host/core/TypeBuilder.h"
#include "host/ui/layout/Layout.h"

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>().Base<TextBlock>();
}

std::optional<float> Label::PreferredSize(Axis axis) const {
    // The height is measured at the current width, so the width has to be settled first.
    return axis == AxisX ? MeasureText().x : MeasureText(textBox().width()).y;
}

void Label::Draw(DrawList& list, const Affine& toScreen, Color shownColor) {
    DrawText(list, toScreen, shownColor);
}

void Label::OnFieldsChanged() {
    Graphic::OnFieldsChanged();
    RefreshText();
}

void Label::OnEnable() {
    Graphic::OnEnable();
    Layout::Invalidate(object());
}

void Label::OnDisable() {
    Graphic::OnDisable();
    Layout::Invalidate(object());
}

void Label::OnTextChanged() {
    Layout::Invalidate(object());
}
