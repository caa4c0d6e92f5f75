#pragma once

#include <vector>

#include "host/scene/Component.h"

class Camera;

/// Offers its object's camera to the fixed menus.
class UICamera2 final : public Component {
public:
    /// The enabled ones, in the order they were enabled.
    static const std::vector<Ref<UICamera2>>& instances();

    Ref<Camera> camera() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives its object's canvas the main camera, which a template cannot name.
class CanvasCameraFinder final : public Component {
    void OnCreate() override;
};
