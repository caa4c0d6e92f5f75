/*
 * Ties the screen around the board to the running GameManager: it builds the target displays,
 * lines the palette up with the guides, and arms boosters from their buttons. SetUp has to come
 * before OnStart and OnShow, which use the manager and camera unchecked. A press sets the booster
 * in the manager and shows the instructions, and the manager's used and cancelled events come back
 * to reset the buttons and close them. boosterOverlay_ tracks the one instruction overlay, while
 * reopenBooster_ holds a booster that waits for a closing one to go.
 */
#include "gameplay/screens/GameScreen.h"

#include <utility>

#include "foundation/localization/ui/LocalizeText.h"
#include "foundation/objects/RectTransformUtils.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "gameplay/board/GameCamera.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/boosters/ContinueDescription.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "gameplay/screens/BoosterInstructionOverlay.h"
#include "gameplay/screens/PurchaseOverlay.h"
#include "gameplay/screens/ResourceToggleButton.h"
#include "gameplay/targets/LevelTargetDisplay.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Camera.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/ui/RectTransform.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/controls/Button.h"
#include "host/ui/layout/Layout.h"
#include "player/tutorials/TutorialManager.h"
#include "player/validation/IValidationService.h"
#include "player/validation/ResourceCommands.h"
#include "shell/scenes/ChangeSceneOverlay.h"
#include "shell/views/ViewManager.h"

namespace {

/// What analytics calls a purchase made during a level.
constexpr std::string_view InMatch = "In-Match";

} // namespace

void GameScreen::Describe(TypeBuilder<GameScreen>& type) {
    type.Base<View>()
        .Field("levelTitle", &GameScreen::levelTitle_)
        .Field("targetDisplayTemplate", &GameScreen::targetDisplayTemplate_)
        .Field("changeSceneOverlayAssetReference", &GameScreen::changeSceneOverlayAssetReference_)
        .Field("purchaseOverlayAssetReference", &GameScreen::purchaseOverlayAssetReference_)
        .Field("boosterInstructionOverlayAssetReference",
               &GameScreen::boosterInstructionOverlayAssetReference_)
        .Field("spawnPointsContainer", &GameScreen::spawnPointsContainer_)
        .Field("spawnPointGuides", &GameScreen::spawnPointGuides_)
        .Field("boosterButtons", &GameScreen::boosterButtons_)
        .Operation("OnQuitButtonPressed", &GameScreen::OnQuitButtonPressed);
}

void GameScreen::AssignServices(IServiceLocator& serviceLocator) {
    View::AssignServices(serviceLocator);
    tutorialManager_ = serviceLocator.GetService<TutorialManager>();
    refillResourceCommand_ =
        serviceLocator.GetService<IValidationService>()->GetCommand<RefillResourceItemValidationCommand>();
}

void GameScreen::SetUp(Ref<GameManager> gameManager, Ref<GameCamera> gameCamera) {
    gameManager_ = gameManager;
    gameCamera_ = gameCamera;
}

void GameScreen::OnStart() {
    gameManager_->BoosterUsed.Subscribe(this, &GameScreen::OnBoosterUsedOrCancelled);
    gameManager_->BoosterCancelled.Subscribe(this, &GameScreen::OnBoosterUsedOrCancelled);
    gameManager_->ContinueStart.Subscribe(this, &GameScreen::OnContinueStart);
    gameManager_->ContinueComplete.Subscribe(this, &GameScreen::OnContinueComplete);
    for (const Ref<BoosterButton>& button : boosterButtons_) {
        button->ResourceEmpty.Subscribe(this, &GameScreen::OnBoosterResourceEmpty);
        // The click event passes no sender, so each handler carries the pointer of its own button.
        BoosterButton* const pressed = button.get();
        button->button->onClick.Subscribe(this, [this, pressed] { OnBoosterButtonPressed(*pressed); });
    }
}

void GameScreen::OnShow() {
    View::OnShow();
    // A screen is shown again each time an overlay over it goes.
    if (!targets_.empty()) return;
    if (levelTitle_) levelTitle_->SetText(gameManager_->level()->description->displayName);
    CreateTargetDisplays();
    RefreshBoosterButtons(false, nullptr);
    // The layout is settled first, because the next call reads positions that depend on it.
    Layout::Rebuild(object());
    RefreshSpawnPointPositions();
}

void GameScreen::OnQuitButtonPressed() {
    const auto overlay = viewManager().Show<ChangeSceneOverlay>(
        changeSceneOverlayAssetReference_, [](ChangeSceneOverlay& view) { view.scenePath = "MainMenu"; });
    // The handler keeps its own Ref to the manager and quits the level only once the player
    // confirms. Until then the level goes on as it was.
    const Ref<GameManager> gameManager = gameManager_;
    overlay->ContinueButtonPressedEvent.Subscribe(this, [gameManager] {
        if (gameManager) gameManager->QuitLevel();
    });
}

void GameScreen::OnBoosterButtonPressed(BoosterButton& button) {
    if (!gameManager_->allowInteraction() || button.isLocked()) return;
    // The other buttons are reset, but the pressed one is left out so that Toggle works from the
    // state it had. Pressing a selected button therefore disarms its booster, while pressing a
    // different one moves the selection.
    RefreshBoosterButtons(false, &button);
    button.Toggle();

    const Ref<BoosterItemDescription> booster = button.isSelected() ? button.boosterDescription() : nullptr;
    // A null booster disarms whatever was armed before.
    gameManager_->SetBooster(booster);
    if (booster) {
        ShowBoosterOverlay(*booster);
    } else {
        HideBoosterOverlay();
    }
}

// `excluded` is compared by address, and null leaves no button out.
void GameScreen::RefreshBoosterButtons(bool isSelected, const BoosterButton* excluded) {
    for (const Ref<BoosterButton>& button : boosterButtons_) {
        if (button.get() == excluded) continue;
        if (isSelected) {
            button->Select();
        } else {
            button->Activate(true);
        }
        button->Refresh();
    }
}

void GameScreen::ShowBoosterOverlay(const BoosterItemDescription& booster) {
    // The booster stays armed during a tutorial; only its instructions are held back.
    if (tutorialManager_ && tutorialManager_->isShowingTutorial()) return;
    if (!boosterOverlay_) {
        CreateBoosterOverlay(booster);
    } else if (boosterOverlay_->IsClosing()) {
        // Armed again while the last one eases out: it cannot turn back, so a new one comes as it goes.
        reopenBooster_ = &booster;
    } else {
        // An overlay that is already open just changes its text and spotlight, so the board is not
        // lifted a second time.
        boosterOverlay_->booster = &booster;
        boosterOverlay_->Refresh();
    }
}

void GameScreen::HideBoosterOverlay() {
    // Dropped first, so that a booster disarmed during the closing does not bring the instructions
    // back.
    reopenBooster_ = nullptr;
    if (boosterOverlay_ && !boosterOverlay_->IsClosing()) boosterOverlay_->Close();
}

void GameScreen::CreateTargetDisplays() {
    SceneObject& templateObject = targetDisplayTemplate_->object();
    // The template is on only while it is being copied. The displays are kept in the order of the
    // manager's targets.
    templateObject.SetActive(true);
    for (const auto& target : gameManager_->targetsManager().targets()) {
        const Ref<LevelTargetDisplay> display = ServiceLocatorExtensions::Instantiate<LevelTargetDisplay>(
            serviceLocator(), *targetDisplayTemplate_, templateObject.parent());
        display->Init(*target);
        targets_.push_back(display);
    }
    templateObject.SetActive(false);
}

void GameScreen::RefreshSpawnPointPositions() {
    if (!spawnPointsContainer_) return;
    const Vec2 boardBottom = gameManager_->level()->minWorldPosition();
    const Vec2 anchored = RectTransformUtils::WorldToAnchorPosition(*spawnPointsContainer_, boardBottom);
    // Only the height follows the lower edge of the board; the horizontal position stays as laid
    // out.
    spawnPointsContainer_->SetAnchoredPosition({spawnPointsContainer_->anchoredPosition().x, anchored.y});
    // The container has just moved, so the layout is rebuilt before the guides' positions are read
    // below.
    Layout::Rebuild(spawnPointsContainer_->object());

    // The guides are drawn by the screen's camera and the pieces by the board's.
    const Ref<Camera> uiCamera = canvas() ? canvas()->camera() : nullptr;
    for (int i = 0; i < static_cast<int>(spawnPointGuides_.size()); ++i) {
        const Vec2 guide = spawnPointGuides_[i]->object().transform().position();
        // Each guide goes from the screen's world to screen coordinates and from there into the
        // board's world. Without a canvas camera its position is taken as screen coordinates
        // already.
        const Vec2 screen = uiCamera ? uiCamera->WorldToScreen(guide) : guide;
        // Guide i places spawn point i, so the guides must be listed in the order of the palette's
        // points.
        gameManager_->piecePalette->SetSpawnPointPosition(i, gameCamera_->ScreenToWorldPosition(screen));
    }
}

void GameScreen::CreateBoosterOverlay(const BoosterItemDescription& booster) {
    const Ref<GameManager> gameManager = gameManager_;
    // Both fields are set in the callback and not on the returned overlay, because the overlay
    // reads them when it is enabled. The captures are by reference, so the callback is good only
    // for the duration of Show.
    boosterOverlay_ = viewManager().Show<BoosterInstructionOverlay>(
        boosterInstructionOverlayAssetReference_,
        [&booster, &gameManager](BoosterInstructionOverlay& overlay) {
            overlay.booster = &booster;
            overlay.gameManager = gameManager;
        });
    boosterOverlay_->DestroyEvent.Subscribe(this, &GameScreen::OnBoosterOverlayGone);
}

void GameScreen::OnBoosterOverlayGone(Corvantine::UI::MenuBase&) {
    // By now the board is back at its own depth, so the new overlay lifts it from there.
    const Ref<const BoosterItemDescription> booster = std::exchange(reopenBooster_, nullptr);
    // Let go before showing again, or ShowBoosterOverlay would find the old overlay here and not
    // create a new one.
    boosterOverlay_ = nullptr;
    // The wait may have outlasted the reason for it, so the overlay returns only if this screen is
    // still active and the same booster is still armed. Disarming a booster and arming it again
    // before the overlay has closed ends up here.
    if (booster && isActiveAndEnabled() && gameManager_->currentBooster() == booster) {
        ShowBoosterOverlay(*booster);
    }
}

// Serves both events, since a used booster and a cancelled one leave the screen in the same state.
void GameScreen::OnBoosterUsedOrCancelled() {
    RefreshBoosterButtons(false, nullptr);
    HideBoosterOverlay();
}

// The booster buttons stay inactive from here until OnContinueComplete.
void GameScreen::OnContinueStart() {
    for (const Ref<BoosterButton>& button : boosterButtons_) button->Deactivate();
}

void GameScreen::OnContinueComplete() {
    for (const Ref<BoosterButton>& button : boosterButtons_) button->Activate(true);
}

void GameScreen::OnBoosterResourceEmpty(ResourceToggleButton& button) {
    // Disarms any booster chosen through another button too, so that nothing is armed behind the
    // purchase overlay.
    gameManager_->SetBooster(nullptr);
    HideBoosterOverlay();
    const Ref<PurchaseOverlay> overlay = PurchaseOverlay::Show(
        viewManager(), purchaseOverlayAssetReference_, *button.itemDescription(), std::string(InMatch));
    // As the callback holds the command and the item itself, it needs neither this screen nor the
    // button when the purchase is made.
    const Ref<RefillResourceItemValidationCommand> refill = refillResourceCommand_;
    const Ref<ResourceItemDescription> item = button.itemDescription();
    overlay->tryPurchaseCallback = [refill, item](const PurchaseOverlay::Callback& onSuccess,
                                                  const PurchaseOverlay::Callback& onFail) {
        refill->Run(*item, onSuccess, onFail);
    };
}
