/*
 * Ties a panel, and optionally a graphic, to the toggle on the same object, once at creation and
 * then at every change.
 */
#include "shell/menus/MenuTab.h"

#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Graphic.h"
#include "host/ui/controls/Toggle.h"

void MenuTab::Describe(TypeBuilder<MenuTab>& type) {
    type.Field("panel", &MenuTab::panel).Field("offGraphic", &MenuTab::offGraphic);
}

Ref<Toggle> MenuTab::toggle() const {
    return object().GetComponent<Toggle>();
}

void MenuTab::Check() const {
    // OnCreate uses the toggle without testing it and relies on this rule.
    if (!toggle()) throw ArgumentException("a MenuTab needs a Toggle on its own object");
}

void MenuTab::OnCreate() {
    // Applied directly, so that the panel matches the toggle before any change is reported.
    Apply(toggle()->isOn());
    toggle()->onValueChanged.Subscribe(this, &MenuTab::Apply);
}

void MenuTab::Apply(bool isOn) {
    if (offGraphic) offGraphic->SetEnabled(!isOn);
    panel->SetActive(isOn);
}
