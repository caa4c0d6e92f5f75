#pragma once

#include "player/requirements/RequirementGroup.h"
#include "player/rewards/RewardsDescription.h"

/// When a tutorial may start, and what finishing it gives.
class TutorialDescription : public Description {
public:
    static void Describe(TypeBuilder<TutorialDescription>& type);

    RequirementGroup requirements;

    /// Given once, the first time it is completed.
    RewardsDescription rewards;

    /// Tried as soon as this one is completed.
    Ref<TutorialDescription> nextTutorial;

    /// It starts only when something asks for it by name.
    bool ignoreAutoPlayTutorial = false;
    bool repeatable = false;

    bool AreRequirementsSatisfied(const IRequirementContext& context) const {
        return requirements.IsSatisfied(context);
    }
    Rewards CreateRewards(const LocalUser& user) const { return rewards.CreateRewards(user); }

    void Check() const override;

protected:
    TutorialDescription() = default;
};
