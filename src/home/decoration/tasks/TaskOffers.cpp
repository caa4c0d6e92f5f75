/*
 * Finds the tasks on offer by judging their requirements against the area's owner.
 */
#include "home/decoration/tasks/TaskOffers.h"

#include "gameplay/flow/QuernstoneRequirementContext.h"
#include "player/items/LocalUser.h"
#include "player/progress/DecorationTasksUtils.h"

std::vector<Ref<DecorationAreaTask>> TaskOffers::Available(const DecorationAreaItem& area,
                                                           IServiceLocator& serviceLocator,
                                                           std::size_t limit) {
    // Built anew on each call from the owner, so the area must belong to a user: the pointer is
    // dereferenced unchecked.
    const QuernstoneRequirementContext context(*area.owner(), serviceLocator);
    return DecorationTasksUtils::GetAvailableTask(area, context, limit);
}
