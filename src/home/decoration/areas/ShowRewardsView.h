#pragma once

#include "host/core/BoundEvent.h"
#include "player/rewards/Reward.h"
#include "shell/views/View.h"

class UITagPathBase;

/// Opens the chest of a completed area. The rewards have been granted by then; this only shows them.
class ShowRewardsView final : public View {
public:
    static void Describe(TypeBuilder<ShowRewardsView>& type);

    Rewards rewards;

    /// Starts the template's animation, which calls `ShowRewards`; after that, closes the view.
    void Next();
    void ShowRewards();

private:
    void OnEnable() override;

    Ref<UITagPathBase> CreateEntry(const Reward& reward) const;
    Routine Reveal();

    Ref<SceneObject> rewardsContainer_;
    Ref<UITagPathBase> rewardWrapperPrefab_;
    BoundEvent<> rewardsAnimationStartEvent_;
    BoundEvent<> rewardsAnimationFinishedEvent_;

    std::vector<Ref<UITagPathBase>> rewardEntries_;
    bool shownRewards_ = false;
    bool isRevealing_ = false;
};
