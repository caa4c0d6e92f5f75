#pragma once

#include "host/core/BoundEvent.h"
#include "host/scene/Component.h"

/// Lets a toggle drive what a button would: bind the toggle's change to `OnToggleValueChanged`.
class ToggleToButton final : public Component {
public:
    static void Describe(TypeBuilder<ToggleToButton>& type);

    /// The state that counts as a click.
    bool triggerWhenIsOn = true;
    BoundEvent<> onClick;

    void OnToggleValueChanged(bool isOn);
};
