/*
 * Lets rewardlets fly in the main menu, together or one at a time, and feeds waiting show actions
 * to the action queue. When the scene controller's start is complete, the manager makes sure that
 * it is registered in that controller's locator, then moves the waiting actions over. Such an
 * action later finds the manager as a service, asks it for targets and plays a batch through it.
 */
#include "gameplay/effects/MainMenuRewardletsManager.h"

#include "foundation/actions/IGameActionQueue.h"
#include "foundation/services/ServiceLocator.h"
#include "gameplay/effects/RewardletTarget.h"
#include "gameplay/effects/ShowRewardletsInMainMenuAction.h"
#include "host/core/TypeBuilder.h"
#include "host/core/Wait.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "shell/scenes/SceneController.h"

using Corvantine::ServiceLocator;

void MainMenuRewardletsManager::Describe(TypeBuilder<MainMenuRewardletsManager>& type) {
    type.Base<RewardletTiming>()
        .Field("mainMenuSceneController", &MainMenuRewardletsManager::mainMenuSceneController_)
        .Field("timeBetweenRewardlets", &MainMenuRewardletsManager::timeBetweenRewardlets_);
}

Ref<RewardletTarget> MainMenuRewardletsManager::GetTarget(int itemId) const {
    for (const Ref<RewardletTarget>& target : World::Get().FindAll<RewardletTarget>()) {
        if (target->description && target->description->Id() == itemId) return target;
    }
    return {};
}

void MainMenuRewardletsManager::OnCreate() {
    // Before any start step, so that the scene's start cannot slip past.
    if (mainMenuSceneController_)
        mainMenuSceneController_->StartComplete.Subscribe(
            this, &MainMenuRewardletsManager::FindActionsAndTriggerThem);
}

void MainMenuRewardletsManager::OnStart() {
    RegisterAsService();
}

void MainMenuRewardletsManager::OnDestroy() {
    if (mainMenuSceneController_) mainMenuSceneController_->StartComplete.Unsubscribe(this);
    // After a restart, that locator has gone.
    if (serviceLocator_) serviceLocator_->Unregister(Ref<Tracked>(this));
}

void MainMenuRewardletsManager::RegisterAsService() {
    // Called from `OnStart` and again from `FindActionsAndTriggerThem`, as either may come first;
    // a locator already held turns the second call into nothing.
    if (serviceLocator_ || !mainMenuSceneController_) return;
    serviceLocator_ = &dynamic_cast<ServiceLocator&>(mainMenuSceneController_->serviceLocator());
    serviceLocator_->Register(Ref<Tracked>(this));
}

void MainMenuRewardletsManager::FindActionsAndTriggerThem() {
    RegisterAsService();
    if (!serviceLocator_) return;
    const Ref<IGameActionQueue> queue = serviceLocator_->GetService<IGameActionQueue>();
    // Each goes in ahead of the one before, so the last that was left runs first.
    while (const Ref<ShowRewardletsInMainMenuAction> action =
               serviceLocator_->GetServiceOrDefault<ShowRewardletsInMainMenuAction>()) {
        queue->EnqueueGameActionAtFront(action->shared_from_this());
        // Taking the action out of the locator is also what ends the loop: otherwise the same one
        // would be found again.
        serviceLocator_->Unregister(Ref<Tracked>(action.get()));
    }
}

void MainMenuRewardletsManager::PlayRewardlet(Ref<Rewardlet> rewardlet, int index) {
    if (timeBetweenRewardlets_ <= 0) {
        rewardlet->object().SetActive(true);
        rewardlet->Play(delay);
    } else {
        StartRoutine(PlayInTurn(rewardlet, index));
    }
}

Routine MainMenuRewardletsManager::PlayInTurn(Ref<Rewardlet> rewardlet, int index) {
    // Index 0 does not wait. With a gap of 0.2, index 3 waits three times, about 0.6 seconds, and
    // `delay` comes on top.
    for (int waited = 0; waited < index; ++waited) co_await Seconds(timeBetweenRewardlets_);
    // The rewardlet may have been destroyed during the wait, which leaves the reference empty.
    if (!rewardlet) co_return;
    rewardlet->object().SetActive(true);
    rewardlet->Play(delay);
}
