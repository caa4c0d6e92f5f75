#pragma once

#include <memory>

#include "shell/scenes/SceneController.h"

class DecorationAreaController;
class TutorialManager;

namespace Corvantine {
class ServiceLocator;
}

/// Runs the home scene: keeps the decoration controller registered, and answers the back key, except while a
/// tutorial is showing: the quit view would cover what the tutorial waits for.
class MainMenuSceneController final : public SceneController {
public:
    static void Describe(TypeBuilder<MainMenuSceneController>& type);

    MainMenuSceneController();
    ~MainMenuSceneController() override;

    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    AssetReference<Template> quitAppViewReference_;

    Ref<Corvantine::ServiceLocator> registry_;
    Ref<TutorialManager> tutorialManager_;
    std::unique_ptr<DecorationAreaController> decorationController_;
};
