/*
 * Links the choice of level, the running game and the closing overlays of the gameplay scene.
 * Others may read the game manager and the camera from it, while the end of a level reaches it
 * through its private handlers.
 */
#pragma once

#include "shell/scenes/SceneController.h"

class AddRechargeableItemValidationCommand;
class CompleteLevelValidationCommand;
class GameCamera;
class GameManager;
class GameplayBackground;
class LevelController;
class LevelDescription;
class RechargeableItemDescription;

/// Starts the chosen level, and turns its end into changes of the record and the overlays that follow.
class GameplaySceneController final : public SceneController {
public:
    static void Describe(TypeBuilder<GameplaySceneController>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

    const Ref<GameManager>& gameManager() const { return gameManager_; }
    const Ref<GameCamera>& gameCamera() const { return gameCamera_; }

private:
    void OnCreate() override;
    Routine Start() override;
    void HandleStartingViewSetup(Corvantine::UI::MenuBase& view) override;

    void OnLevelComplete();
    // A routine, because it has to wait over several frames for rewardlets to land.
    Routine ShowCompleteOverlayAfterRewardlets();
    void OnLevelFailed();
    void ShowFailedOverlay();

    Ref<GameCamera> gameCamera_;
    // Must be bound, as `OnCreate` uses it without a check.
    Ref<GameManager> gameManager_;
    // May be left empty; the start then does not wait for a picture.
    Ref<GameplayBackground> gameplayBackground_;
    AssetReference<Template> levelFailedMessageAssetReference_;
    AssetReference<Template> levelCompleteOverlayAssetReference_;
    AssetReference<Template> levelFailedOverlayAssetReference_;
    Ref<RechargeableItemDescription> lifeItemDescription_;

    // This and the two commands are empty until `AssignServices` has run.
    Ref<LevelController> levelController_;
    Ref<CompleteLevelValidationCommand> completeLevelCommand_;
    Ref<AddRechargeableItemValidationCommand> addLifeCommand_;
};
