/*
 * Changes areas and their tasks by running validation commands, and raises events from the
 * commands' callbacks. The task methods look their task up in the active area first, so
 * SetActiveArea has to come before them; the area methods work on whichever area they are given.
 * ForceCompleteTask runs no command and writes to the task itself.
 */
#include "home/decoration/DecorationAreaController.h"

#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/validation/DecorationCommands.h"
#include "player/validation/IValidationService.h"

DecorationAreaController::DecorationAreaController(Ref<IAccountManager> accountManager,
                                                   const IValidationService& validationService)
    : accountManager_(accountManager),
      completeTaskCommand_(validationService.GetCommand<CompleteTaskValidationCommand>()),
      completeAreaCommand_(validationService.GetCommand<CompleteAreaValidationCommand>()),
      unlockAreaCommand_(validationService.GetCommand<UnlockAreaValidationCommand>()),
      markSeenCommand_(validationService.GetCommand<MarkTaskCompleteSeenValidationCommand>()) {}

void DecorationAreaController::SetActiveArea(std::shared_ptr<DecorationAreaItem> area) {
    // Pointers are compared, so a different item object for the same area does count as a change.
    if (area == activeArea_) return;
    // Stored before the event goes out, so a handler that asks for activeArea gets the new one.
    activeArea_ = area;
    ActiveAreaChanged.Raise(area);
}

void DecorationAreaController::CompleteTask(const DecorationAreaTaskDescription& taskDescription) {
    DecorationAreaTask* const task = FindTask(taskDescription);
    if (!task) return;
    // The callbacks refer to the local task pointer, so Run has to call them before this method
    // returns.
    completeTaskCommand_->Run(
        taskDescription, [&] { TaskCompleted.Raise(*task); }, [&] { TaskFailed.Raise(*task); });
}

void DecorationAreaController::ForceCompleteTask(const DecorationAreaTaskDescription& taskDescription) {
    DecorationAreaTask* const task = FindTask(taskDescription);
    if (!task) return;
    // There is no refusal here: a task that is complete already raises TaskCompleted again.
    task->isComplete = true;
    TaskCompleted.Raise(*task);
}

void DecorationAreaController::MarkTaskSeenCompleted(const DecorationAreaTaskDescription& taskDescription) {
    if (FindTask(taskDescription)) markSeenCommand_->Run(taskDescription);
}

void DecorationAreaController::UnlockArea(const DecorationAreaItemDescription& areaDescription) {
    unlockAreaCommand_->Run(areaDescription, [&] { AreaUnlocked.Raise(unlockAreaCommand_->unlockedArea()); });
}

void DecorationAreaController::TryCompleteArea(const DecorationAreaItemDescription& areaDescription) {
    completeAreaCommand_->Run(areaDescription, [&] {
        // Looked up by id among the player's items, so the area need not be the active one.
        const auto area = accountManager_->localUser()->FindItem<DecorationAreaItem>(areaDescription.Id());
        AreaComplete.Raise(*area, completeAreaCommand_->rewards());
    });
}

DecorationAreaTask* DecorationAreaController::FindTask(
    const DecorationAreaTaskDescription& taskDescription) const {
    return activeArea_ ? activeArea_->FindTaskById(taskDescription.Id()) : nullptr;
}
