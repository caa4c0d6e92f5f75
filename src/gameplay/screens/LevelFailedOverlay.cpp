/*
 * Offers to carry on with a lost level for a price, and handles both answers. The offer in force
 * comes from continueDescription(), and Refresh shows its price whenever the view is enabled or
 * the offer is overridden. Continuing runs the validation command on the offer; once paid, the
 * offer goes to the game manager and the view closes. Giving up opens the block booster overlay in
 * its try-again mode.
 */
#include "gameplay/screens/LevelFailedOverlay.h"

#include <string>

#include "foundation/localization/ILocalization.h"
#include "gameplay/boosters/ContinueDescription.h"
#include "gameplay/boosters/UseContinueValidationCommand.h"
#include "gameplay/flow/GameplaySceneController.h"
#include "gameplay/rules/GameManager.h"
#include "gameplay/screens/BlockBoosterOverlay.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/ui/canvas/Label.h"
#include "player/costs/CostDescription.h"
#include "player/validation/IValidationService.h"
#include "services/analytics/AnalyticsSuite.h"
#include "services/analytics/ui/UIAnalyticsEventFactory.h"
#include "shell/messages/GenericMessageManager.h"
#include "shell/views/ViewManager.h"

void LevelFailedOverlay::Describe(TypeBuilder<LevelFailedOverlay>& type) {
    using Self = LevelFailedOverlay;
    type.Base<View>()
        .Field("blockBoosterOverlayAssetReference", &Self::blockBoosterOverlayAssetReference_)
        .Field("cannotAffordContinueTextId", &Self::cannotAffordContinueTextId_)
        .Field("costsIcon", &Self::costsIcon_)
        .Field("costsLabel", &Self::costsLabel_)
        .Field("defaultContinueDescription", &Self::defaultContinueDescription_)
        .Operation("OnContinueButtonPressed", &Self::OnContinueButtonPressed)
        .Operation("OnGiveUpButtonPressed", &Self::OnGiveUpButtonPressed);
}

Ref<ContinueDescription> LevelFailedOverlay::continueDescription() const {
    // Setting a null override brings the default back. The result is null when neither is set, so
    // callers check it.
    return overrideContinueDescription_ ? overrideContinueDescription_ : defaultContinueDescription_;
}

void LevelFailedOverlay::SetOverrideContinueDescription(Ref<ContinueDescription> description) {
    overrideContinueDescription_ = description;
    Refresh();
}

void LevelFailedOverlay::Refresh() {
    const Ref<ContinueDescription> offer = continueDescription();
    // Only the first cost is shown. An offer without costs and a missing offer look the same: no
    // icon, and the free text on the label.
    const CostDescription* const cost = offer ? offer->costs.first() : nullptr;
    if (costsIcon_) costsIcon_->SetActive(cost != nullptr);
    if (!costsLabel_) return;
    if (cost) {
        costsLabel_->SetText(std::to_string(cost->GetCount()));
    } else {
        const auto localization = serviceLocator().GetServiceOrDefault<Corvantine::I18n::ILocalization>();
        // Without a localization service the label shows the key itself.
        costsLabel_->SetText(localization ? localization->Get("CostFree") : "CostFree");
    }
}

void LevelFailedOverlay::OnContinueButtonPressed() {
    // One tap buys one continue, however fast the second comes.
    if (IsClosing() || !continueDescription()) return;
    const auto command =
        serviceLocator().GetService<IValidationService>()->GetCommand<UseContinueValidationCommand>();
    bool paid = false;
    // The command has to call back before Run returns: `paid` is a local, read straight afterwards
    // and gone when this method ends.
    command->Run(*continueDescription(), [&paid] { paid = true; });
    if (paid) {
        OnContinuePaid();
        return;
    }
    // A refused payment leaves the overlay open, so the player can still try again or give up.
    // Both the message and the analytics event are optional.
    if (const auto messages = serviceLocator().GetServiceOrDefault<GenericMessageManager>()) {
        messages->ShowMessage(cannotAffordContinueTextId_);
    }
    if (const auto analytics = serviceLocator().GetServiceOrDefault<AnalyticsSuite>()) {
        analytics->Send(UIAnalyticsEventFactory::CreateUIEvent("Not Enough Coin", "PopUp", "Match End"));
    }
}

void LevelFailedOverlay::OnGiveUpButtonPressed() {
    viewManager().Show<BlockBoosterOverlay>(blockBoosterOverlayAssetReference_)->mode =
        BlockBoosterOverlayMode::TryAgain;
}

void LevelFailedOverlay::OnEnable() {
    View::OnEnable();
    // Catches up with anything that changed while the view was disabled.
    Refresh();
}

void LevelFailedOverlay::OnContinuePaid() {
    // Not null here, since OnContinueButtonPressed turns back without an offer before any payment.
    const Ref<ContinueDescription> offer = continueDescription();
    if (const auto scene = sceneController.As<GameplaySceneController>()) {
        scene->gameManager()->UseContinueAbility(*offer);
    }
    Close();
}
