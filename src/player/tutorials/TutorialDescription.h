#pragma once

#include "player/requirements/RequirementGroup.h"
#include "player/rewards/RewardsDescription.h"

class ITutorialScript;
class TutorialManager;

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

    /// Sets the tutorial going. One that needs no script finishes it at once, and gives nothing.
    virtual Ref<ITutorialScript> CreateTutorialScriptManager(TutorialManager& tutorialManager,
                                                             IServiceLocator& serviceLocator) const = 0;

    void Check() const override;

protected:
    TutorialDescription() = default;
};
