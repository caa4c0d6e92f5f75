/*
 * Filters an area's tasks by their current state and gives back references to those that pass,
 * changing nothing. Completion divides the two lists: a finished task can only be in the second,
 * an open one only in the first.
 */
#include "player/progress/DecorationTasksUtils.h"

namespace DecorationTasksUtils {

std::vector<Ref<DecorationAreaTask>> GetAvailableTask(const DecorationAreaItem& areaItem,
                                                      const IRequirementContext& requirementContext,
                                                      std::size_t limit) {
    std::vector<Ref<DecorationAreaTask>> available;
    for (const auto& task : areaItem.tasks()) {
        // Tested before the requirement is asked, so a limit of 1 evaluates nothing after the
        // first match and a limit of 0 gives an empty list.
        if (available.size() == limit) break;
        const DecorationAreaTaskDescription& description = task->description();
        if (task->isComplete || description.costs.count() == 0) continue;
        if (!description.requirement || description.requirement->IsSatisfied(requirementContext)) {
            available.emplace_back(task.get());
        }
    }
    return available;
}

std::vector<Ref<DecorationAreaTask>> GetCompletedButNotSeenTasks(const DecorationAreaItem& areaItem) {
    std::vector<Ref<DecorationAreaTask>> unseen;
    for (const auto& task : areaItem.tasks()) {
        if (task->description().costs.count() > 0 && task->isComplete && !task->hasCompleteBeenSeen) {
            unseen.emplace_back(task.get());
        }
    }
    return unseen;
}

} // namespace DecorationTasksUtils
