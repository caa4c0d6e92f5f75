/*
 * Owns the decoration controller for as long as the home scene lasts, and opens the quit view on
 * the back key. The controller is created and registered with the service locator in
 * `AssignServices`, and taken out again in `OnDestroy`.
 */
#include "home/screen/MainMenuSceneController.h"

#include "foundation/services/ServiceLocator.h"
#include "home/decoration/DecorationAreaController.h"
#include "host/core/TypeBuilder.h"
#include "host/platform/Input.h"
#include "host/scene/Template.h"
#include "player/account/IAccountManager.h"
#include "player/tutorials/TutorialManager.h"
#include "player/validation/IValidationService.h"
#include "shell/views/QuitAppView.h"
#include "shell/views/ViewManager.h"

using Corvantine::ServiceLocator;

void MainMenuSceneController::Describe(TypeBuilder<MainMenuSceneController>& type) {
    type.Base<SceneController>().Field("quitAppViewReference",
                                       &MainMenuSceneController::quitAppViewReference_);
}

MainMenuSceneController::MainMenuSceneController() = default;
// Defined here, where `DecorationAreaController` is a complete type, because the `unique_ptr`
// member must be able to delete it.
MainMenuSceneController::~MainMenuSceneController() = default;

void MainMenuSceneController::AssignServices(IServiceLocator& serviceLocator) {
    decorationController_ = std::make_unique<DecorationAreaController>(
        serviceLocator.GetService<IAccountManager>(), *serviceLocator.GetService<IValidationService>());
    // Registering needs the concrete locator; the cast to a reference throws `std::bad_cast` if it
    // is given another kind.
    registry_ = &dynamic_cast<ServiceLocator&>(serviceLocator);
    // Done before the base gets the locator, so the controller can already be found during that
    // call.
    registry_->Register(Ref(decorationController_.get()));
    tutorialManager_ = serviceLocator.GetServiceOrDefault<TutorialManager>();
    SceneController::AssignServices(serviceLocator);
}

void MainMenuSceneController::OnUpdate() {
    if (!decorationController_ || !Input::Get().WasKeyPressed(Key::Back)) return;
    if (tutorialManager_ && tutorialManager_->isShowingTutorial()) return;
    // Pressing back again while the quit view is open does not stack a second one.
    if (!viewManager().FindView<QuitAppView>(false)) viewManager().Show(quitAppViewReference_);
}

void MainMenuSceneController::OnDestroy() {
    // After a restart, that locator has gone.
    if (registry_) registry_->Unregister(decorationController_.get());
}
