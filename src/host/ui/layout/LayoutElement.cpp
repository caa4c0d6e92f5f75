#include "host/ui/layout/LayoutElement.h"

#include "host/core/TypeBuilder.h"
#include "host/ui/layout/Layout.h"

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("width", &LayoutElement::width_)
        .Field("height", &LayoutElement::height_)
        .Field("flex", &LayoutElement::flex_)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout_);
}

void LayoutElement::SetIgnoreLayout(bool ignoreLayout) {
    ignoreLayout_ = ignoreLayout;
    OnFieldsChanged();
}

void LayoutElement::OnFieldsChanged() {
    Layout::Invalidate(object());
}
