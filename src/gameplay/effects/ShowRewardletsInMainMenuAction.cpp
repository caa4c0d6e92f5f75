/*
 * Turns a list of rewards into a batch of flying rewardlets. `Start` looks up the manager and the
 * home screen, and puts the show off until the area is ready; `ShowRewardlets` then builds a new
 * batch, plays it and raises `EndEvent`. The rewardlets fly on by themselves after that.
 */
#include "gameplay/effects/ShowRewardletsInMainMenuAction.h"

#include "gameplay/effects/IHomeScreen.h"
#include "gameplay/effects/MainMenuRewardletsManager.h"
#include "gameplay/effects/RewardletComponentDescription.h"
#include "gameplay/effects/RewardletTarget.h"
#include "host/core/Log.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "player/items/ItemDescription.h"
#include "shell/views/View.h"
#include "shell/views/ViewManager.h"

void ShowRewardletsInMainMenuAction::Start(IServiceLocator& serviceLocator) {
    mainMenuRewardletsManager_ = serviceLocator.GetServiceOrDefault<MainMenuRewardletsManager>();
    if (const Ref<ViewManager> viewManager = serviceLocator.GetServiceOrDefault<ViewManager>())
        homeScreen_ = viewManager->currentScreen.As<IHomeScreen>();

    // The rewards are the player's already: without a home screen to fly to, they simply do not fly.
    if (!mainMenuRewardletsManager_ || !homeScreen_) {
        Log::Warning(
            "[ShowRewardletsInMainMenuAction.Start] The rewards of the level cannot fly in: the home "
            "screen or its reward effects are missing");
        // The action has to end on this way out too, or whoever waits for `EndEvent` would be held
        // up.
        EndEvent.Raise(*this);
        return;
    }
    if (homeScreen_->isAreaReady()) {
        ShowRewardlets();
    } else {
        homeScreen_->AreaReady.Subscribe(this, [this] { ShowRewardlets(); });
    }
}

void ShowRewardletsInMainMenuAction::ShowRewardlets() {
    // `AreaReady` is raised again for later areas; still subscribed, the action would show its
    // rewards and end a second time.
    if (homeScreen_) homeScreen_->AreaReady.Unsubscribe(this);
    if (mainMenuRewardletsManager_) {
        MainMenuRewardletsManager& manager = *mainMenuRewardletsManager_;
        // Empties the manager's list, so that `Play` does not start an earlier batch again.
        manager.Clear();
        for (const std::shared_ptr<RewardDescription>& reward : rewards_.rewards) {
            const auto* resource = dynamic_cast<const BaseResourceRewardDescription*>(reward.get());
            // Rewards of other kinds, or without an item, are passed over without a warning.
            if (!resource || !resource->resourceItemDescription) continue;
            // One reward that cannot fly must not keep the others, or the next scene, waiting.
            Log::Guarded("ShowRewardletsInMainMenuAction",
                         [&] { QueueRewardlet(*resource->resourceItemDescription); });
        }
        manager.Play();
    }
    EndEvent.Raise(*this);
}

void ShowRewardletsInMainMenuAction::QueueRewardlet(const ItemDescription& item) {
    MainMenuRewardletsManager& manager = *mainMenuRewardletsManager_;
    const Ref<RewardletTarget> target = manager.GetTarget(item.Id());
    const auto* component = item.FindComponentDescription<RewardletComponentDescription>();
    if (!target || !component) {
        Log::Warning("[ShowRewardletsInMainMenuAction.QueueRewardlet] {} does not fly in: {}", item.name(),
                     target ? "it has no RewardletComponentDescription"
                            : "no RewardletTarget on the home screen counts it");
        return;
    }

    const Ref<Rewardlet> rewardlet = component->CreateRewardlet(manager.transform().position(), *target);
    // Other kinds still fly to the target's position, but do not set off its arrival effect.
    if (const Ref<CurvedPathRewardlet> curved = rewardlet.As<CurvedPathRewardlet>())
        curved->targetContainer = target;
    // Hidden until its turn: the manager switches it on just before it plays, so that it does not
    // sit at the start point while others leave.
    rewardlet->object().SetActive(false);
    manager.Queue(rewardlet);
}
