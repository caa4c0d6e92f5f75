/*
 * Passes a click on as an event, but only while input is accepted.
 */
#include "host/ui/controls/Button.h"

#include "host/core/TypeBuilder.h"

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (acceptsInput()) onClick.Raise();
}
