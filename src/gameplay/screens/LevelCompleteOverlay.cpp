/*
 * Shows the rewards of the pack that a level belongs to, and moves on to the main menu once the
 * view is destroyed. SetLevel needs the services assigned: it finds the pack, clones a container
 * for each visible reward and registers the action that plays them at home. Leaving hangs on
 * OnDestroy and not on the button, so every way of dismissing the view takes the same path.
 */
#include "gameplay/screens/LevelCompleteOverlay.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/services/ServiceLocator.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/effects/ShowRewardletsInMainMenuAction.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "player/progress/LevelPackItem.h"
#include "player/views/RewardIcon.h"
#include "shell/scenes/LoadingView.h"
#include "shell/settings/AppRun.h"
#include "shell/views/ViewManager.h"

void LevelCompleteOverlay::Describe(TypeBuilder<LevelCompleteOverlay>& type) {
    type.Base<View>()
        .Field("loadingViewAssetReference", &LevelCompleteOverlay::loadingViewAssetReference_)
        .Field("rewardContainerTemplate", &LevelCompleteOverlay::rewardContainerTemplate_)
        .Operation("OnContinueButtonPressed", &LevelCompleteOverlay::OnContinueButtonPressed);
}

void LevelCompleteOverlay::SetLevel(const LevelDescription& level) {
    const auto pack =
        serviceLocator().GetService<IDescriptionDatabase>()->FindDescription<LevelPackItemDescription>(
            [&level](const LevelPackItemDescription& each) { return each.HasLevel(level); });
    // A level that is in no pack shows no rewards and registers no action.
    if (pack) DisplayRewards(pack->levelRewards);
}

void LevelCompleteOverlay::OnDestroy() {
    View::OnDestroy();
    // The player's way out leads home. A quit or a restart is on its way somewhere else already, and a
    // load queued now would run in the next start of the game.
    const AppRun& run = AppRun::Get();
    if (run.isQuitting || run.isRestarting || hasLeft_) return;
    hasLeft_ = true;
    LoadingView::ShowFor(viewManager(), loadingViewAssetReference_, "MainMenu");
}

void LevelCompleteOverlay::DisplayRewards(const RewardsDescription& rewards) {
    if (rewardContainerTemplate_) {
        for (const ResourceRewardDescription* reward : rewards.resourceRewards()) {
            if (!reward->isHidden) DisplayReward(*reward);
        }
        // The container is only a pattern for the clones, which are switched on one by one in
        // DisplayReward.
        rewardContainerTemplate_->SetActive(false);
    }
    // The rewards are the player's already; this only carries them home to be seen arriving.
    if (auto* const locator = dynamic_cast<Corvantine::ServiceLocator*>(&serviceLocator())) {
        // Registering needs the concrete locator, hence the cast. The action gets the whole set,
        // including the rewards hidden above.
        locator->Register(std::make_shared<ShowRewardletsInMainMenuAction>(rewards));
    }
}

void LevelCompleteOverlay::DisplayReward(const ResourceRewardDescription& reward) {
    const Ref<SceneObject> container = rewardContainerTemplate_->Clone(rewardContainerTemplate_->parent());
    container->SetActive(true);
    container->SetName(reward.resourceItemDescription->name());
    const Ref<SceneObject> icon = reward.CreateIcon(*container);
    // A reward without an icon keeps its named container, with nothing to fill in.
    if (!icon) return;
    if (const auto rewardIcon = icon->GetComponent<RewardIcon>()) {
        rewardIcon->Initialize(reward.resourceItemDescription, reward.count);
    }
}
