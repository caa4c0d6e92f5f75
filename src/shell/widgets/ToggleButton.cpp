/*
 * Switches a button between named states and shows the child look that belongs to the current one.
 * The state changes here go through SetState, which stores the state and calls HandleStateChanged
 * to switch the looks and refresh whether the button can be pressed.
 */
#include "shell/widgets/ToggleButton.h"

#include <algorithm>

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/controls/Button.h"

void ButtonState::Describe(TypeBuilder<ButtonState>& type) {
    type.Field("state", &ButtonState::state);
}

void ToggleButton::Describe(TypeBuilder<ToggleButton>& type) {
    type.Field("button", &ToggleButton::button)
        .Operation("Activate", &ToggleButton::Activate)
        .Operation("Deactivate", &ToggleButton::Deactivate)
        .Operation("Select", &ToggleButton::Select)
        .Operation("Empty", &ToggleButton::Empty)
        .Operation("Lock", &ToggleButton::Lock)
        .Operation("Unlock", &ToggleButton::Unlock)
        .Operation("Toggle", &ToggleButton::Toggle);
}

void ToggleButton::SetState(ButtonStateName state) {
    state_ = state;
    HandleStateChanged();
}

// A locked button stays as it is. An empty one becomes active only when checkEmptyState is false,
// a way out of Empty that Deactivate and Select do not offer.
void ToggleButton::Activate(bool checkEmptyState) {
    if (!isLocked() && !(isEmpty() && checkEmptyState)) SetState(ButtonStateName::Active);
}

void ToggleButton::Deactivate() {
    if (!isLocked() && !isEmpty()) SetState(ButtonStateName::Disabled);
}

void ToggleButton::Select() {
    if (!isLocked() && !isEmpty()) SetState(ButtonStateName::Selected);
}

void ToggleButton::Empty() {
    if (!isLocked()) SetState(ButtonStateName::Empty);
}

void ToggleButton::Toggle() {
    SetState(isSelected() ? ButtonStateName::Active : ButtonStateName::Selected);
}

void ToggleButton::Refresh() {
    button->SetInteractable(std::ranges::find(activeStates, state_) != activeStates.end());
}

void ToggleButton::Check() const {
    if (!button) throw ContentException("a ToggleButton needs a button");
}

void ToggleButton::OnCreate() {
    // Looks that start out inactive are collected too; left out, they would not be switched on
    // when their state comes.
    for (const Ref<ButtonState>& look : object().GetComponentsInChildren<ButtonState>(Inactive::Include))
        states_[look->state] = look;
    SetState(isLocked() ? ButtonStateName::Locked : ButtonStateName::Active);
}

void ToggleButton::HandleStateChanged() {
    // A state without a look of its own leaves all the collected looks hidden.
    for (const auto& [state, look] : states_) look->object().SetActive(state == state_);
    Refresh();
}
