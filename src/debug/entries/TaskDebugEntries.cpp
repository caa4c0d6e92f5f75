/*
 * Debug entries for the decoration tasks of the active area: two select tasks, by requirement or
 * by completion, one carries a single task, and one plays a task's change in the scene again. The
 * first three look up DecorationAreaController as an optional service, and the selecting methods
 * return an empty list when it or its active area is absent. The active area is read at each call,
 * so a change of area shows in the next result.
 */
#include "debug/entries/TaskDebugEntries.h"

#include "gameplay/flow/QuernstoneRequirementContext.h"
#include "home/decoration/DecorationAreaController.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/World.h"
#include "player/items/LocalUser.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/requirements/RequirementGroup.h"
#include "player/views/DecorationTaskComponent.h"
#include "shell/widgets/FormatLabel.h"

void CompleteAllActiveTasksDebugEntry::Describe(TypeBuilder<CompleteAllActiveTasksDebugEntry>& type) {
    type.Operation("OnPress", &CompleteAllActiveTasksDebugEntry::OnPress);
}

void CompleteAllActiveTasksDebugEntry::AssignServices(IServiceLocator& serviceLocator) {
    UserDebugEntry::AssignServices(serviceLocator);
    // May be empty where no area controller is registered; GetActiveTasks tests for that.
    areaController_ = serviceLocator.GetServiceOrDefault<DecorationAreaController>();
}

// Selects by requirement. Given a task with none, one whose requirement fails and one whose
// requirement holds, the first and third are returned, in that order.
std::vector<Ref<DecorationAreaTaskDescription>> CompleteAllActiveTasksDebugEntry::GetActiveTasks() const {
    std::vector<Ref<DecorationAreaTaskDescription>> active;
    const std::shared_ptr<DecorationAreaItem> area =
        areaController_ ? areaController_->activeArea() : nullptr;
    if (!area) return active;
    // Built only after the area is known to exist, because it dereferences the user. The one
    // context serves the whole loop.
    const QuernstoneRequirementContext context(*user_, *serviceLocator_);
    for (const auto& task : area->itemDescription().tasks) {
        // The null test must come first: a task without a requirement is taken without calling
        // IsSatisfied.
        if (!task->requirement || task->requirement->IsSatisfied(context)) active.push_back(task);
    }
    return active;
}

void CompleteAllAreaTasksDebugEntry::Describe(TypeBuilder<CompleteAllAreaTasksDebugEntry>& type) {
    type.Operation("OnPress", &CompleteAllAreaTasksDebugEntry::OnPress);
}

void CompleteAllAreaTasksDebugEntry::AssignServices(IServiceLocator& serviceLocator) {
    DebugEntry::AssignServices(serviceLocator);
    areaController_ = serviceLocator.GetServiceOrDefault<DecorationAreaController>();
}

std::vector<Ref<DecorationAreaTaskDescription>> CompleteAllAreaTasksDebugEntry::GetUnfinishedTasks() const {
    std::vector<Ref<DecorationAreaTaskDescription>> unfinished;
    const std::shared_ptr<DecorationAreaItem> area =
        areaController_ ? areaController_->activeArea() : nullptr;
    if (!area) return unfinished;
    for (const auto& task : area->itemDescription().tasks) {
        const DecorationAreaTask* const state = area->FindTaskById(task->Id());
        // The area may have no state for a task, and that counts as unfinished. With task 1
        // complete, task 2 present but incomplete and task 3 without state, the result is 2 and 3.
        if (!state || !state->isComplete) unfinished.push_back(task);
    }
    return unfinished;
}

void CompleteDecorationTaskDebugEntry::Describe(TypeBuilder<CompleteDecorationTaskDebugEntry>& type) {
    type.Field("taskLabel", &CompleteDecorationTaskDebugEntry::taskLabel_)
        .Operation("OnPress", &CompleteDecorationTaskDebugEntry::OnPress);
}

void CompleteDecorationTaskDebugEntry::AssignServices(IServiceLocator& serviceLocator) {
    DebugEntry::AssignServices(serviceLocator);
    areaController_ = serviceLocator.GetServiceOrDefault<DecorationAreaController>();
}

void CompleteDecorationTaskDebugEntry::SetTaskDescription(
    Ref<DecorationAreaTaskDescription> taskDescription) {
    // The same description again leaves the label alone. An empty one is stored, but the label is
    // formatted only for a real task, whose id it needs.
    if (taskDescription_ == taskDescription) return;
    taskDescription_ = taskDescription;
    if (taskLabel_ && taskDescription_) taskLabel_->Format(std::to_string(taskDescription_->Id()));
}

void ViewDecorationTaskAnimationDebugEntry::Describe(
    TypeBuilder<ViewDecorationTaskAnimationDebugEntry>& type) {
    type.Field("taskLabel", &ViewDecorationTaskAnimationDebugEntry::taskLabel_)
        .Operation("OnPress", &ViewDecorationTaskAnimationDebugEntry::OnPress);
}

// Matches by id among the components loaded at the time of the press, so the entry keeps no
// reference into the scene. Closing the menu belongs to the match: when the loop runs out, the
// menu stays open.
void ViewDecorationTaskAnimationDebugEntry::OnPress() {
    for (const Ref<DecorationTaskComponent>& task : World::Get().FindAll<DecorationTaskComponent>()) {
        if (task->taskId() != taskId_) continue;
        task->RefreshCustomization(true);
        CloseDebugMenu();
        return;
    }
}

void ViewDecorationTaskAnimationDebugEntry::SetTaskId(int taskId) {
    // Compared with the stored id, which starts at 0; the label is formatted only when the id
    // differs.
    if (taskId_ == taskId) return;
    taskId_ = taskId;
    if (taskLabel_) taskLabel_->Format(std::to_string(taskId_));
}
