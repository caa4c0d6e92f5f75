#pragma once

#include <limits>

#include "player/progress/DecorationAreaItem.h"

/// The two lists that the home screen shows, in task order. Neither has a task without costs.
namespace DecorationTasksUtils {

/// The open tasks whose requirement holds. It asks no further once it has `limit` of them.
std::vector<Ref<DecorationAreaTask>> GetAvailableTask(
    const DecorationAreaItem& areaItem, const IRequirementContext& requirementContext,
    std::size_t limit = std::numeric_limits<std::size_t>::max());

std::vector<Ref<DecorationAreaTask>> GetCompletedButNotSeenTasks(const DecorationAreaItem& areaItem);

} // namespace DecorationTasksUtils
