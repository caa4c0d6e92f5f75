#pragma once

#include "host/scene/Component.h"

class Graphic;
class Toggle;

/// Shows a panel while the toggle on its own object is on.
class MenuTab final : public Component {
public:
    static void Describe(TypeBuilder<MenuTab>& type);

    Ref<SceneObject> panel;

    /// Optional; shown while the tab is off.
    Ref<Graphic> offGraphic;

    Ref<Toggle> toggle() const;

    void Check() const override;

private:
    void OnCreate() override;
    void Apply(bool isOn);
};
