/*
 * Turns the state of a decoration area, its tasks and their costs into analytics events. Small
 * setters write the shared parameters, each factory combines those its event needs, and the
 * purchases extensions write the product lists. Nothing is kept or sent here: progress and
 * completed tasks are read as they stand at the call, so the moment of building decides what is
 * reported.
 */
#include "app/analytics/AreaAnalyticsEventFactory.h"

#include <algorithm>

#include "app/analytics/PurchasesAnalyticsEventFactory.h"
#include "player/costs/CostsDescription.h"
#include "player/items/ItemDescription.h"
#include "player/progress/DecorationAreaItem.h"

using enum AnalyticsEventParameter;

namespace AreaDataAnalyticsEventExtensions {

void SetAreaName(AnalyticsEvent& event, const DecorationAreaItem& area) {
    event.AddParam(areaName, area.itemDescription().areaName);
}

void SetTask(AnalyticsEvent& event, const DecorationAreaTaskDescription& task) {
    event.AddParam(taskID, task.Id()).AddParam(taskName, task.name());
}

void SetAreaProgress(AnalyticsEvent& event, const DecorationAreaItem& area) {
    event.AddParam(areaProgress, area.progress());
}

} // namespace AreaDataAnalyticsEventExtensions

namespace AreaAnalyticsEventFactory {

using namespace AreaDataAnalyticsEventExtensions;
using namespace PurchasesDataAnalyticsEventExtensions;

AnalyticsEvent CreateAreaUnlocked(const DecorationAreaItem& area) {
    const auto& tasks = area.itemDescription().tasks;
    // Tasks that ignore progression are left out: an area of 8 tasks, 2 of them such, reports 6.
    const auto counted = std::ranges::count_if(
        tasks, [](const Ref<DecorationAreaTaskDescription>& task) { return !task->ignoreProgression; });
    AnalyticsEvent event(AnalyticsEventName::areaUnlocked);
    SetAreaName(event, area);
    event.AddParam(tasksInArea, static_cast<int>(counted));
    return event;
}

AnalyticsEvent CreateTaskUnlocked(const DecorationAreaItem& area, const DecorationAreaTaskDescription& task) {
    const CostDescription* const firstCost = task.costs.first();
    AnalyticsEvent event(AnalyticsEventName::taskUnlocked);
    SetTask(event, task);
    // The count comes from the first cost in the list, or is 0 without one: costs of 2 and then 50
    // report 2.
    event.AddParam(stars, firstCost ? firstCost->GetCount() : 0);
    SetAreaProgress(event, area);
    return event;
}

AnalyticsEvent CreateTaskCompleted(const DecorationAreaItem& area,
                                   const DecorationAreaTaskDescription& task) {
    AnalyticsEvent event(AnalyticsEventName::taskCompleted);
    SetAreaName(event, area);
    SetAreaProgress(event, area);
    SetTask(event, task);
    SetProductsSpent(event, task.costs.resourceCosts());
    return event;
}

AnalyticsEvent CreateAreaCompleted(const DecorationAreaItem& area, const Rewards& rewards) {
    // Each reward gets its own entry; two rewards of the same item are not added up at this point.
    ProductCounts received;
    for (const std::shared_ptr<Reward>& reward : rewards)
        received.push_back({reward->itemDescription, reward->count});
    // Holds borrowed pointers to the costs in the task descriptions; they are used up before the
    // function returns.
    std::vector<const ResourceCostDescription*> spent;
    for (const auto& task : area.tasks()) {
        // What was spent is worked out again from the descriptions of the completed tasks, as no
        // running total is passed in.
        if (!task->isComplete) continue;
        for (const ResourceCostDescription* const cost : task->description().costs.resourceCosts())
            spent.push_back(cost);
    }
    AnalyticsEvent event(AnalyticsEventName::areaCompleted);
    SetAreaName(event, area);
    SetProductsReceived(event, received);
    SetProductsSpent(event, spent);
    return event;
}

} // namespace AreaAnalyticsEventFactory
