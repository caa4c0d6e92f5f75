/*
 * Carries out the decoration commands on two records that must stay alike: the live user and the
 * saved node. Each Run stores its descriptions and hands over to ValidationCommand::Run.
 * TryChangeModel tests both records and changes the live one; OfflineValidation repeats the change
 * on the saved one. OfflineValidation makes no checks of its own, so it must follow a
 * TryChangeModel that returned true.
 */
#include "player/validation/DecorationCommands.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "player/items/LocalUser.h"
#include "player/record/LocalUserNodeExtensions.h"

void TaskValidationCommand::Run(const DecorationAreaTaskDescription& taskDescription, const Callback& success,
                                const Callback& fail) {
    taskDescription_ = &taskDescription;
    // Null when no area has the task; TryChangeModel turns that into a failure.
    areaDescription_ = descriptionDatabase().FindDescription<DecorationAreaItemDescription>(
        [&](const DecorationAreaItemDescription& area) { return area.HasTask(taskDescription); });
    ValidationCommand::Run(success, fail);
}

bool TaskValidationCommand::TryChangeModel() {
    // The description is tested first, as FindSavedArea dereferences it.
    if (!areaDescription_ || !FindSavedArea()) return false;
    const auto area = localUser().FindItem<DecorationAreaItem>(areaDescription_->Id());
    DecorationAreaTask* const task = area ? area->FindTaskById(taskDescription_->Id()) : nullptr;
    // Payment is the last condition, so a run that fails an earlier one takes nothing from the
    // player.
    if (!task || !CanChange(*task) || (costs() && !costs()->TryDeduct(localUser()))) return false;
    Change(*task);
    return true;
}

void TaskValidationCommand::OfflineValidation() {
    if (costs()) LocalUserNodeExtensions::DeductCosts(localUserNode(), *costs());
    // The saved area may have no node for this task yet, so one is added when needed.
    Change(FindOrAddNodeById(FindSavedArea()->tasks, taskDescription_->Id()));
}

DecorationAreaItemNode* TaskValidationCommand::FindSavedArea() const {
    return LocalUserNodeExtensions::FindItem<DecorationAreaItemNode>(localUserNode(), areaDescription_->Id());
}

void SetTaskCustomizationValidationCommand::Run(const DecorationAreaTaskDescription& task,
                                                Ref<DecorationCustomizationDescription> customization,
                                                const Callback& success, const Callback& fail) {
    // Set before the base Run, since costs() and Change() read it while the command runs.
    customizationDescription_ = customization;
    TaskValidationCommand::Run(task, success, fail);
}

// Without a customization the id is cleared, and costs() makes that free.
void SetTaskCustomizationValidationCommand::Change(DecorationTaskState& task) const {
    task.customizationId =
        customizationDescription_ ? std::optional(customizationDescription_->Id()) : std::nullopt;
}

const CostsDescription* SetTaskCustomizationValidationCommand::costs() const {
    return customizationDescription_ ? &customizationDescription_->costs : nullptr;
}

void UnlockAreaValidationCommand::Run(const DecorationAreaItemDescription& areaDescription,
                                      const Callback& success, const Callback& fail) {
    areaDescription_ = &areaDescription;
    ValidationCommand::Run(success, fail);
}

bool UnlockAreaValidationCommand::TryChangeModel() {
    // Either record holding the area already would leave the two with a different number of it.
    if (localUser().HasItem(*areaDescription_) ||
        LocalUserNodeExtensions::FindItem(localUserNode(), areaDescription_->Id())) {
        return false;
    }
    unlockedArea_ = std::make_shared<DecorationAreaItem>(*areaDescription_);
    localUser().AddItem(unlockedArea_);
    return true;
}

void UnlockAreaValidationCommand::OfflineValidation() {
    // Adds 1, matching the single area that TryChangeModel gave the live user.
    LocalUserNodeExtensions::AddItem(localUserNode(), *areaDescription_, uidPool(), 1);
}

void CompleteAreaValidationCommand::Run(const DecorationAreaItemDescription& areaDescription,
                                        const Callback& success, const Callback& fail) {
    areaDescription_ = &areaDescription;
    ValidationCommand::Run(success, fail);
}

bool CompleteAreaValidationCommand::TryChangeModel() {
    const auto area = localUser().FindItem<DecorationAreaItem>(areaDescription_->Id());
    // An area that is complete already is refused, which keeps its rewards from being given twice.
    if (!area || !FindSavedArea() || area->isComplete || area->progress() < 1) return false;
    area->isComplete = true;
    // Kept so that OfflineValidation adds these very rewards to the saved record.
    rewards_ = areaDescription_->rewards.ApplyRewards(localUser());
    return true;
}

void CompleteAreaValidationCommand::OfflineValidation() {
    FindSavedArea()->isComplete = true;
    LocalUserNodeExtensions::AddRewards(localUserNode(), rewards_, uidPool());
}

DecorationAreaItemNode* CompleteAreaValidationCommand::FindSavedArea() const {
    return LocalUserNodeExtensions::FindItem<DecorationAreaItemNode>(localUserNode(), areaDescription_->Id());
}
