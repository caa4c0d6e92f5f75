/*
 * Runs the overlay before a level, where a life buys entry and the chosen boosters are handed on.
 * Continue tries to deduct a life: on success the boosters go to the LevelController and the
 * gameplay scene loads, otherwise a purchase overlay offers lives. Both ways of changing the scene
 * set isLeaving_, after which neither button does anything. AssignServices has to run before
 * OnStart and the button handlers, which use its services and commands unchecked, apart from the
 * optional tutorial manager.
 */
#include "gameplay/screens/BlockBoosterOverlay.h"

#include "foundation/localization/ui/LocalizeText.h"
#include "foundation/time/DateTime.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/flow/LevelController.h"
#include "gameplay/flow/QuernstoneRequirementContext.h"
#include "gameplay/screens/PurchaseOverlay.h"
#include "gameplay/screens/ResourceToggleButton.h"
#include "gameplay/targets/LevelTargetDisplay.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/tutorials/TutorialManager.h"
#include "player/validation/IValidationService.h"
#include "player/validation/RechargeableCommands.h"
#include "player/validation/ResourceCommands.h"
#include "shell/scenes/LoadingView.h"
#include "shell/views/ViewManager.h"

namespace {

/// What analytics calls a purchase made before a level.
constexpr std::string_view PreMatch = "Pre-Match";

} // namespace

// `mode` is not among the fields, so the code that opens the overlay has to set it. Left at None,
// Cancel takes the way to the main menu.
void BlockBoosterOverlay::Describe(TypeBuilder<BlockBoosterOverlay>& type) {
    using Self = BlockBoosterOverlay;
    type.Base<View>()
        .Field("boosterButtons", &Self::boosterButtons_)
        .Field("loadingViewAssetReference", &Self::loadingViewAssetReference_)
        .Field("purchaseLivesOverlayAssetReference", &Self::purchaseLivesOverlayAssetReference_)
        .Field("purchaseOverlayAssetReference", &Self::purchaseOverlayAssetReference_)
        .Field("nullBlockBoosterItemDescription", &Self::nullBlockBoosterItemDescription_)
        .Field("lifeItemDescription", &Self::lifeItemDescription_)
        .Field("targetDisplayTemplate", &Self::targetDisplayTemplate_)
        .Field("levelTitle", &Self::levelTitle_)
        .Field("onEnterMatch", &Self::onEnterMatch)
        .Operation("OnContinueButtonPressed", &Self::OnContinueButtonPressed)
        .Operation("OnCancelButtonPressed", &Self::OnCancelButtonPressed);
}

void BlockBoosterOverlay::AssignServices(IServiceLocator& serviceLocator) {
    View::AssignServices(serviceLocator);
    levelController_ = serviceLocator.GetService<LevelController>();
    accountManager_ = serviceLocator.GetService<IAccountManager>();
    // May come back null, and OnStart then skips the tutorial.
    tutorialManager_ = serviceLocator.GetServiceOrDefault<TutorialManager>();
    const Ref<IValidationService> validation = serviceLocator.GetService<IValidationService>();
    deductLifeCommand_ = validation->GetCommand<DeductRechargeableItemValidationCommand>();
    refillLivesCommand_ = validation->GetCommand<RefillRechargeableItemValidationCommand>();
    refillResourceCommand_ = validation->GetCommand<RefillResourceItemValidationCommand>();
}

void BlockBoosterOverlay::OnCreate() {
    View::OnCreate();
    for (const Ref<BlockBoosterButton>& button : boosterButtons_) {
        button->ResourceEmpty.Subscribe(this, &BlockBoosterOverlay::OnBoosterResourceEmpty);
    }
}

void BlockBoosterOverlay::OnStart() {
    // Without a level the title and targets stay as they are, but the tutorial is still tried.
    const Ref<LevelDescription> level = levelController_->GetLevel();
    if (level) {
        if (levelTitle_) levelTitle_->SetText(level->displayName);
        if (targetDisplayTemplate_) {
            SceneObject& templateObject = targetDisplayTemplate_->object();
            // The template is switched on for the copying and off again afterwards, so that it
            // does not stand among the targets itself. Two targets give two clones under the
            // template's parent.
            templateObject.SetActive(true);
            for (const LevelTargetDefinition& target : level->targets) {
                const Ref<SceneObject> clone = templateObject.Clone(templateObject.parent());
                clone->GetComponent<LevelTargetDisplayPreview>()->Init(target);
            }
            templateObject.SetActive(false);
        }
    }
    if (tutorialManager_) {
        tutorialManager_->TryTriggerTutorial(
            std::make_shared<QuernstoneRequirementContext>(*accountManager_->localUser(), serviceLocator()));
    }
}

void BlockBoosterOverlay::OnContinueButtonPressed() {
    // A second tap before the scene goes would take a second life for the same entry.
    if (isLeaving_) return;
    // The flag is read as soon as Run returns, so the command must report success before that. A
    // later callback would write to a local that no longer exists.
    bool entered = false;
    deductLifeCommand_->Run(*lifeItemDescription_, DateTime::DeviceNowUtc(), [&entered] { entered = true; });
    if (entered) {
        EnterLevel();
    } else {
        // The command gives no reason here, so whatever kept it from succeeding leads to the offer
        // of lives.
        OfferLives();
    }
}

void BlockBoosterOverlay::OnCancelButtonPressed() {
    if (isLeaving_) return;
    if (mode == BlockBoosterOverlayMode::NewLevel) {
        Back();
    } else {
        ChangeScene("MainMenu");
    }
}

void BlockBoosterOverlay::EnterLevel() {
    // Set before the event is raised, so that a handler which presses Continue again is turned
    // away.
    isLeaving_ = true;
    onEnterMatch.Raise();
    // One entry for each button, in button order, with the null description holding the place of
    // an unselected one. If only the second of three is picked, the list is null, booster, null.
    LevelController::BlockBoosters chosen;
    for (const Ref<BlockBoosterButton>& button : boosterButtons_) {
        chosen.push_back(button->isSelected() ? button->boosterDescription()
                                              : nullBlockBoosterItemDescription_);
    }
    // The boosters are stored before the scene change is asked for, so that they are in place by
    // the time the level loads.
    levelController_->SetBlockBoosters(std::move(chosen));
    ChangeScene("Gameplay");
}

void BlockBoosterOverlay::OfferLives() {
    const auto lives = accountManager_->localUser()->FindItemByDescriptionType<LifeItemDescription>();
    // A player without a life item gets no offer, and the overlay stays open as it was.
    if (!lives) return;
    const Ref<PurchaseOverlay> overlay = PurchaseOverlay::Show(
        viewManager(), purchaseLivesOverlayAssetReference_, *lives, std::string(PreMatch));
    // The callback holds its own Refs to the command and the item instead of `this`, so it does
    // not depend on this overlay still being there when the player buys.
    const Ref<RefillRechargeableItemValidationCommand> refill = refillLivesCommand_;
    const Ref<LifeItemDescription> life = lifeItemDescription_;
    overlay->tryPurchaseCallback = [refill, life](const PurchaseOverlay::Callback& onSuccess,
                                                  const PurchaseOverlay::Callback& onFail) {
        // The time is read when the purchase is tried, not when the offer opens, so a long pause
        // in between does not make it stale.
        refill->Run(*life, DateTime::DeviceNowUtc(), onSuccess, onFail);
    };
}

void BlockBoosterOverlay::OnBoosterResourceEmpty(ResourceToggleButton& button) {
    const Ref<PurchaseOverlay> overlay = PurchaseOverlay::Show(
        viewManager(), purchaseOverlayAssetReference_, *button.itemDescription(), std::string(PreMatch));
    const Ref<RefillResourceItemValidationCommand> refill = refillResourceCommand_;
    // The item is taken from the button now, which leaves the callback with no need of the button
    // later.
    const Ref<ResourceItemDescription> item = button.itemDescription();
    overlay->tryPurchaseCallback = [refill, item](const PurchaseOverlay::Callback& onSuccess,
                                                  const PurchaseOverlay::Callback& onFail) {
        refill->Run(*item, onSuccess, onFail);
    };
}

void BlockBoosterOverlay::ChangeScene(std::string_view scenePath) {
    // EnterLevel has already set this, but a cancel that leaves for the main menu relies on it
    // being set here.
    isLeaving_ = true;
    LoadingView::ShowFor(viewManager(), loadingViewAssetReference_, scenePath);
}
