#pragma once

#include "foundation/Names.h"
#include "foundation/actions/IGameAction.h"
#include "player/rewards/RewardsDescription.h"

class IHomeScreen;
class MainMenuRewardletsManager;

/// Carries a won level's rewards, which the player already owns, over to the home scene, and sets them flying
/// to their counters. It ends as soon as they are on their way.
class ShowRewardletsInMainMenuAction final : public IGameAction {
public:
    explicit ShowRewardletsInMainMenuAction(RewardsDescription rewards) : rewards_(std::move(rewards)) {}

    void Start(IServiceLocator& serviceLocator) override;

private:
    void ShowRewardlets();
    void QueueRewardlet(const ItemDescription& item);

    RewardsDescription rewards_;
    Ref<MainMenuRewardletsManager> mainMenuRewardletsManager_;
    Ref<IHomeScreen> homeScreen_;
};
