/*
 * Raises `onClick` when a toggle changes to the state in `triggerWhenIsOn`; a change to the other
 * state raises nothing.
 */
#include "services/analytics/ui/ToggleToButton.h"

#include "host/core/TypeBuilder.h"

void ToggleToButton::Describe(TypeBuilder<ToggleToButton>& type) {
    type.Field("triggerWhenIsOn", &ToggleToButton::triggerWhenIsOn)
        .Field("onClick", &ToggleToButton::onClick)
        .Operation("OnToggleValueChanged", &ToggleToButton::OnToggleValueChanged);
}

void ToggleToButton::OnToggleValueChanged(bool isOn) {
    if (isOn == triggerWhenIsOn) onClick.Raise();
}
