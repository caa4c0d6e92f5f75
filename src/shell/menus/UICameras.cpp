/*
 * Keeps a list per host of the enabled UI cameras, from which FixedMenu takes the first, and
 * separately gives a canvas the main camera when its finder component is created.
 */
#include "shell/menus/UICameras.h"

#include "host/core/HostLocal.h"
#include "host/graphics/Camera.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"

namespace {

constinit HostLocal<std::vector<Ref<UICamera2>>> enabledCameras;

} // namespace

const std::vector<Ref<UICamera2>>& UICamera2::instances() {
    return *enabledCameras;
}

Ref<Camera> UICamera2::camera() const {
    return object().GetComponent<Camera>();
}

void UICamera2::OnEnable() {
    enabledCameras->push_back(this);
}

void UICamera2::OnDisable() {
    // The others keep their order, and a camera enabled again joins at the end.
    std::erase(*enabledCameras, Ref(this));
}

void CanvasCameraFinder::OnCreate() {
    object().GetComponent<Canvas>()->SetCamera(Camera::Main());
}
