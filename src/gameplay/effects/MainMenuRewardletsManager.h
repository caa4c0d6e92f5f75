#pragma once

#include "gameplay/effects/RewardletsManager.h"

class SceneController;

namespace Corvantine {
class ServiceLocator;
}

/// Flies a won level's rewards from its own position to the home screen's counters. It is a service for as
/// long as its scene lives.
class MainMenuRewardletsManager final : public RewardletsManager<Rewardlet> {
public:
    static void Describe(TypeBuilder<MainMenuRewardletsManager>& type);

    /// The first in the scene that counts that item; empty when none does.
    Ref<RewardletTarget> GetTarget(int itemId) const;

    /// Moves the `ShowRewardletsInMainMenuAction`s that wait in the locator to the front of the action queue.
    void FindActionsAndTriggerThem();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Once, with the locator that the scene controller was given.
    void RegisterAsService();

    void PlayRewardlet(Ref<Rewardlet> rewardlet, int index) override;
    Routine PlayInTurn(Ref<Rewardlet> rewardlet, int index);

    Ref<SceneController> mainMenuSceneController_;
    float timeBetweenRewardlets_ = 0;
    Ref<Corvantine::ServiceLocator> serviceLocator_;
};
