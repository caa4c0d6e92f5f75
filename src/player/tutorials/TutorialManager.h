#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Names.h"
#include "host/core/Event.h"
#include "player/rewards/Reward.h"

class IGameActionQueue;
class IMainController;
class IRequirementContext;
class ITutorialScript;
class IValidationService;
class TutorialDescription;
class TutorialStateItem;

/// Decides which tutorial may start, runs it as a game action, and records it when it is done. Saves are held
/// back in between, so a tutorial that is cut short starts again from its beginning.
class TutorialManager final : public Tracked {
public:
    /// Kept until the tutorial ends, for the one that follows it.
    using Context = std::shared_ptr<const IRequirementContext>;

    /// Gets no rewards for a tutorial that had been completed before.
    using CompletedCallback = std::function<void(const std::optional<Rewards>&)>;

    /// Follows the main controller's users from then on; the one it has already, if any, goes to `LoadUser`.
    TutorialManager(Ref<IValidationService> validationService, Ref<IGameActionQueue> gameActionQueue,
                    IMainController& mainController, Ref<IServiceLocator> serviceLocator);

    Event<const TutorialDescription&> CompletedTutorialEvent;

    /// Stays set between a tutorial and the one that it leads to.
    const Ref<const TutorialDescription>& currentTutorial() const { return currentTutorial_; }
    bool isShowingTutorial() const { return static_cast<bool>(currentTutorial_); }

    /// Called by the main controller whenever a user is ready. The tutorials are read again, in the
    /// database's order.
    void LoadUser(LocalUser& localUser);

    /// Stops following the main controller's users, which the manager's end does as well.
    void Destroy();

    // These two answer whether a tutorial was eligible. While another is queued or running, it is dropped all
    // the same.
    bool TryTriggerTutorial(const Context& context);
    bool TryTriggerTutorial(Ref<const TutorialDescription> tutorial, const Context& context);

    bool CanTutorialBeTriggered(Ref<const TutorialDescription> tutorial, const Context& context) const;
    bool HasCompleted(Ref<const TutorialDescription> tutorial) const;

    void ForceStartTutorial(const TutorialDescription& tutorial);
    void InterruptTutorial();

    /// For a script that has come to its end.
    void FinishTutorial(const TutorialDescription& tutorial, const CompletedCallback& onCompleted = {});

    /// For a script that went before its end: the tutorial stays uncompleted, and what it held back is let go
    /// (its saves, the game action queue). At a quit or a restart its changes are dropped instead, unsaved.
    void AbandonTutorial(const TutorialDescription& tutorial);

private:
    void QueueTutorial(Ref<const TutorialDescription> tutorial, const Context& context);
    void StartTutorial(Ref<const TutorialDescription> tutorial, const Context& context);
    std::optional<Rewards> CompleteTutorial(const TutorialDescription& tutorial);
    void EndTutorialAction();

    Ref<IValidationService> validationService_;
    Ref<IGameActionQueue> gameActionQueue_;
    Ref<IServiceLocator> serviceLocator_;
    IMainController* mainController_ = nullptr;

    Ref<LocalUser> localUser_;
    std::shared_ptr<TutorialStateItem> tutorialState_;
    std::vector<Ref<TutorialDescription>> tutorials_;

    Ref<const TutorialDescription> currentTutorial_;

    /// From the start of a tutorial until its saves are let go.
    Ref<const TutorialDescription> runningTutorial_;
    Context currentContext_;
    Ref<ITutorialScript> currentScript_;
};
