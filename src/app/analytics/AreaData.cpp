/*
 * Listens to the decoration controller and reports what happens to areas and their tasks. Unlocks
 * and completions become events as they arrive, while newly available tasks are found by comparing
 * the current list with the one remembered from the last refresh. AssignServices takes the first
 * list, and each completion replaces it. The handlers use the services without checking them,
 * which works because the subscriptions are made only after the services are set.
 */
#include "app/analytics/AreaData.h"

#include <algorithm>

#include "app/MainController.h"
#include "app/analytics/AnalyticsDataUtils.h"
#include "app/analytics/AreaAnalyticsEventFactory.h"
#include "foundation/services/ServiceLocator.h"
#include "gameplay/flow/QuernstoneRequirementContext.h"
#include "home/decoration/DecorationAreaController.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/progress/DecorationTasksUtils.h"
#include "services/analytics/AnalyticsSuite.h"

namespace {

constexpr std::string_view Collector = "AreaData";

} // namespace

void AreaData::OnStart() {
    // When the services were assigned before the start, the subscriptions exist already and
    // nothing is left to do.
    if (serviceLocator_) return;
    mainController_ = MainController::instance();
    if (mainController_) AssignServices(mainController_->serviceLocator());
}

void AreaData::AssignServices(IServiceLocator& serviceLocator) {
    // Has to come before decorationController_ is overwritten: the former controller could not be
    // reached afterwards, and assigning the same one twice would subscribe twice.
    Unsubscribe();
    serviceLocator_ = &serviceLocator;
    mainController_ = serviceLocator.GetService<MainController>();
    decorationController_ = serviceLocator.GetService<DecorationAreaController>();
    analyticsSuite_ = serviceLocator.GetService<AnalyticsSuite>();
    accountManager_ = serviceLocator.GetService<IAccountManager>();

    decorationController_->AreaUnlocked.Subscribe(this, &AreaData::OnAreaUnlocked);
    decorationController_->AreaComplete.Subscribe(this, &AreaData::OnAreaComplete);
    decorationController_->TaskCompleted.Subscribe(this, &AreaData::OnTaskCompleted);
    // Sets the starting point without sending anything, so tasks that are available already are
    // not reported as unlocked at the next completion.
    RefreshAvailableTasks();
}

void AreaData::OnDestroy() {
    Unsubscribe();
}

void AreaData::Unsubscribe() {
    // Empty when the component is destroyed before any services were assigned.
    if (!decorationController_) return;
    decorationController_->AreaUnlocked.Unsubscribe(this);
    decorationController_->AreaComplete.Unsubscribe(this);
    decorationController_->TaskCompleted.Unsubscribe(this);
}

void AreaData::OnAreaUnlocked(const std::shared_ptr<DecorationAreaItem>& area) {
    if (!area) return;
    AnalyticsDataUtils::TrySend(analyticsSuite_, Collector,
                                [&] { return AreaAnalyticsEventFactory::CreateAreaUnlocked(*area); });
}

void AreaData::OnTaskCompleted(DecorationAreaTask& task) {
    // The task's area is taken to be the active one; without it the completion goes unreported,
    // but the list of available tasks is still brought up to date.
    if (const std::shared_ptr<DecorationAreaItem>& area = decorationController_->activeArea()) {
        AnalyticsDataUtils::TrySend(analyticsSuite_, Collector, [&] {
            return AreaAnalyticsEventFactory::CreateTaskCompleted(*area, task.description());
        });
    }
    SendNewUnlockedTasks();
}

void AreaData::OnAreaComplete(DecorationAreaItem& area, const Rewards& rewards) {
    AnalyticsDataUtils::TrySend(analyticsSuite_, Collector, [&] {
        return AreaAnalyticsEventFactory::CreateAreaCompleted(area, rewards);
    });
    SendNewUnlockedTasks();
}

void AreaData::RefreshAvailableTasks() {
    const std::shared_ptr<DecorationAreaItem>& area = decorationController_->activeArea();
    const Ref<LocalUser> user = accountManager_->localUser();
    if (!area || !user) {
        availableTasks_.reset();
        return;
    }
    const QuernstoneRequirementContext context(*user, *serviceLocator_);
    availableTasks_ = DecorationTasksUtils::GetAvailableTask(*area, context);
}

void AreaData::SendNewUnlockedTasks() {
    // The old list is set aside because the refresh overwrites the member. A moved-from optional
    // still counts as holding a value, so it matters that the refresh resets or assigns it on both
    // of its paths.
    const auto previous = std::move(availableTasks_);
    RefreshAvailableTasks();
    const std::shared_ptr<DecorationAreaItem>& area = decorationController_->activeArea();
    if (!area || !availableTasks_) return;
    for (const Ref<DecorationAreaTask>& task : *availableTasks_) {
        // With tasks 1 and 2 remembered and 2 and 3 available now, only 3 is sent; that 1 has gone
        // is not reported.
        if (previous && std::ranges::find(*previous, task) != previous->end()) continue;
        AnalyticsDataUtils::TrySend(analyticsSuite_, Collector, [&] {
            return AreaAnalyticsEventFactory::CreateTaskUnlocked(*area, task->description());
        });
    }
}
