/*
 * A button that shows the debug menu through the view manager when clicked, provided a debug
 * service is registered. Its OnCreate destroys the scene object it sits on, so it does not stay to
 * be clicked.
 */
#include "debug/menu/DebugButton.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "player/user/IDebugService.h"
#include "shell/views/ViewManager.h"

void DebugButton::Describe(TypeBuilder<DebugButton>& type) {
    type.Field("debugMenuAssetReference", &DebugButton::debugMenuAssetReference_);
}

DebugButton::DebugButton() = default;
DebugButton::~DebugButton() = default;

void DebugButton::AssignServices(IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    viewManager_ = serviceLocator.GetService<ViewManager>();
}

void DebugButton::OnPointerClick(const PointerEvent&) {
    // AssignServices stores the locator and the view manager together, so testing the locator also
    // covers a click that comes before both are set.
    if (serviceLocator_ && serviceLocator_->GetServiceOrDefault<IDebugService>())
        viewManager_->Show(debugMenuAssetReference_);
}

void DebugButton::OnCreate() {
    object().Destroy();
}
