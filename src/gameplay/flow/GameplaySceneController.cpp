/*
 * Runs one play of a level from the scene's start to its end. `Start` hands the chosen level to
 * the game manager and waits for the background before the base start goes on. A win then leads to
 * the commands that return the life and complete the level, and to an overlay once the rewardlets
 * have landed; a loss leads to a message and then its own overlay. `AssignServices` has to run
 * before `Start`, as the level controller and both commands come from there.
 */
#include "gameplay/flow/GameplaySceneController.h"

#include <algorithm>

#include "foundation/time/DateTime.h"
#include "gameplay/board/GameCamera.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/effects/Rewardlet.h"
#include "gameplay/flow/LevelController.h"
#include "gameplay/rules/GameManager.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/GameplayBackground.h"
#include "gameplay/screens/LevelCompleteOverlay.h"
#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"
#include "player/validation/IValidationService.h"
#include "player/validation/LevelCommands.h"
#include "player/validation/RechargeableCommands.h"
#include "shell/views/ViewManager.h"

void GameplaySceneController::Describe(TypeBuilder<GameplaySceneController>& type) {
    using Self = GameplaySceneController;
    type.Base<SceneController>()
        .Field("gameCamera", &Self::gameCamera_)
        .Field("gameManager", &Self::gameManager_)
        .Field("gameplayBackground", &Self::gameplayBackground_)
        .Field("levelFailedMessageAssetReference", &Self::levelFailedMessageAssetReference_)
        .Field("levelCompleteOverlayAssetReference", &Self::levelCompleteOverlayAssetReference_)
        .Field("levelFailedOverlayAssetReference", &Self::levelFailedOverlayAssetReference_)
        .Field("lifeItemDescription", &Self::lifeItemDescription_);
}

void GameplaySceneController::OnCreate() {
    SceneController::OnCreate();
    // Subscribed on creation, so that both handlers are in place before `Start` begins the level.
    gameManager_->LevelComplete.Subscribe(this, &GameplaySceneController::OnLevelComplete);
    gameManager_->LevelFailed.Subscribe(this, &GameplaySceneController::OnLevelFailed);
}

void GameplaySceneController::AssignServices(IServiceLocator& serviceLocator) {
    SceneController::AssignServices(serviceLocator);
    levelController_ = serviceLocator.GetService<LevelController>();
    const Ref<IValidationService> validation = serviceLocator.GetService<IValidationService>();
    completeLevelCommand_ = validation->GetCommand<CompleteLevelValidationCommand>();
    addLifeCommand_ = validation->GetCommand<AddRechargeableItemValidationCommand>();
}

Routine GameplaySceneController::Start() {
    const Ref<LevelDescription> level = levelController_->GetLevel();
    if (!level)
        throw InvalidOperationException("[GameplaySceneController.Start] There is no level left to play.");
    // Without a choice of boosters, the level controller supplies null boosters here, so the game
    // manager gets a list either way.
    gameManager_->StartLevel(*level, levelController_->GetBlockBoosters());

    // The picture may have been taken before this scene's start, while the scene was being served.
    const Ref<GameplayBackground> background = gameplayBackground_;
    if (background && !background->isReady()) {
        // The background is tested again on each check: if it is destroyed during the wait, the
        // reference turns empty and the wait ends instead of hanging.
        const Until ready([&background] { return !background || background->isReady(); });
        co_await ready;
    }
    // Comes last, so that the base start finds the level begun and the wait for the picture over.
    Routine start = SceneController::Start();
    co_await start;
}

void GameplaySceneController::HandleStartingViewSetup(Corvantine::UI::MenuBase& view) {
    SceneController::HandleStartingViewSetup(view);
    // A starting view of another type gets the base setup only.
    if (auto* const screen = dynamic_cast<GameScreen*>(&view)) screen->SetUp(gameManager_, gameCamera_);
}

void GameplaySceneController::OnLevelComplete() {
    // The life that entering the level took comes back with the win.
    addLifeCommand_->Run(*lifeItemDescription_, DateTime::DeviceNowUtc());
    // The overlay is started from the command's callback and not right here, so it does not appear
    // before the command has called back.
    completeLevelCommand_->Run(*gameManager_->level()->description,
                               [this] { StartRoutine(ShowCompleteOverlayAfterRewardlets()); });
}

Routine GameplaySceneController::ShowCompleteOverlayAfterRewardlets() {
    // Only those in flight now: a late one does not hold the overlay back.
    const std::vector<Ref<Rewardlet>> flying = World::Get().FindAll<Rewardlet>();
    // A rewardlet destroys its object on arrival, which empties the reference held here. With
    // nothing in flight the list is empty, `none_of` is true and the wait is over at once.
    const Until landed(
        [&flying] { return std::ranges::none_of(flying, [](const Ref<Rewardlet>& r) { return bool(r); }); });
    co_await landed;

    const Ref<const LevelDescription> level = gameManager_->level()->description;
    viewManager().Show<LevelCompleteOverlay>(
        levelCompleteOverlayAssetReference_,
        [&level](LevelCompleteOverlay& overlay) { overlay.SetLevel(*level); });
}

void GameplaySceneController::OnLevelFailed() {
    const Ref<View> message = viewManager().Show(levelFailedMessageAssetReference_);
    // The failed overlay hangs on the end of the message, so the two follow one another and do not
    // overlap.
    message->DestroyEvent.Subscribe(this, &GameplaySceneController::ShowFailedOverlay);
}

void GameplaySceneController::ShowFailedOverlay() {
    viewManager().Show(levelFailedOverlayAssetReference_);
}
