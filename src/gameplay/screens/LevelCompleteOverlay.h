#pragma once

#include "host/core/AssetReference.h"
#include "shell/views/View.h"

class LevelDescription;
class Template;
struct ResourceRewardDescription;
struct RewardsDescription;

/// Shows what a won level has given. However it is dismissed, the home scene comes next.
class LevelCompleteOverlay final : public View {
public:
    static void Describe(TypeBuilder<LevelCompleteOverlay>& type);

    /// Shows the rewards of the level's pack, and leaves the action that flies them in at home.
    void SetLevel(const LevelDescription& level);

    void OnContinueButtonPressed() { Close(); }

private:
    void OnDestroy() override;

    void DisplayRewards(const RewardsDescription& rewards);
    void DisplayReward(const ResourceRewardDescription& reward);

    AssetReference<Template> loadingViewAssetReference_;
    Ref<SceneObject> rewardContainerTemplate_;

    /// The home scene has been asked for.
    bool hasLeft_ = false;
};
