#pragma once

#include <memory>

#include "host/core/Event.h"
#include "player/rewards/Reward.h"

class CompleteAreaValidationCommand;
class CompleteTaskValidationCommand;
class DecorationAreaItem;
class DecorationAreaItemDescription;
class DecorationAreaTask;
class DecorationAreaTaskDescription;
class IAccountManager;
class IValidationService;
class MarkTaskCompleteSeenValidationCommand;
class UnlockAreaValidationCommand;

/// Every change to the harbour goes through here, and comes out as an event. It is a service for as long as
/// the home scene is loaded. A task that is not in the active area is ignored.
class DecorationAreaController final : public Tracked {
public:
    DecorationAreaController(Ref<IAccountManager> accountManager,
                             const IValidationService& validationService);

    Event<const std::shared_ptr<DecorationAreaItem>&> ActiveAreaChanged;
    Event<DecorationAreaTask&> TaskCompleted;

    /// It cost too much, or was complete already.
    Event<DecorationAreaTask&> TaskFailed;
    Event<const std::shared_ptr<DecorationAreaItem>&> AreaUnlocked;
    Event<DecorationAreaItem&, const Rewards&> AreaComplete;

    /// The area that the home screen shows. Null until that screen sets it.
    const std::shared_ptr<DecorationAreaItem>& activeArea() const { return activeArea_; }
    void SetActiveArea(std::shared_ptr<DecorationAreaItem> area);

    void CompleteTask(const DecorationAreaTaskDescription& taskDescription);

    /// Free of charge, and in the live record only.
    void ForceCompleteTask(const DecorationAreaTaskDescription& taskDescription);
    void MarkTaskSeenCompleted(const DecorationAreaTaskDescription& taskDescription);

    // These two raise nothing when they are refused.
    void UnlockArea(const DecorationAreaItemDescription& areaDescription);
    void TryCompleteArea(const DecorationAreaItemDescription& areaDescription);

private:
    DecorationAreaTask* FindTask(const DecorationAreaTaskDescription& taskDescription) const;

    Ref<IAccountManager> accountManager_;
    Ref<CompleteTaskValidationCommand> completeTaskCommand_;
    Ref<CompleteAreaValidationCommand> completeAreaCommand_;
    Ref<UnlockAreaValidationCommand> unlockAreaCommand_;
    Ref<MarkTaskCompleteSeenValidationCommand> markSeenCommand_;
    std::shared_ptr<DecorationAreaItem> activeArea_;
};
