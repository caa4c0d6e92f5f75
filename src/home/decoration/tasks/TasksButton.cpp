/*
 * Recomputes the whole badge in Refresh whenever the star count, a completed task or the active
 * area changes. No count is stored, so the handlers need not know what changed. AssignServices
 * must run before OnCreate, which subscribes and then draws the first state.
 */
#include "home/decoration/tasks/TasksButton.h"

#include <algorithm>

#include "home/decoration/DecorationAreaController.h"
#include "home/decoration/tasks/TaskOffers.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Label.h"
#include "player/account/IAccountManager.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/progress/DecorationAreaItem.h"

void TasksButton::Describe(TypeBuilder<TasksButton>& type) {
    type.Field("areaCompleteIndicator", &TasksButton::areaCompleteIndicator_)
        .Field("countContainer", &TasksButton::countContainer_)
        .Field("countLabel", &TasksButton::countLabel_);
}

void TasksButton::AssignServices(IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    controller_ = serviceLocator.GetService<DecorationAreaController>();
    accountManager_ = serviceLocator.GetService<IAccountManager>();
}

void TasksButton::OnCreate() {
    // A player without a star item skips this subscription; the badge then follows the two
    // controller events alone.
    if (const auto stars = accountManager_->localUser()->FindItem(ItemIdConstants::STAR_CURRENCY_ID)) {
        stars->stackableComponent()->CountUpdatedEvent.Subscribe(this, &TasksButton::Refresh);
    }
    controller_->TaskCompleted.Subscribe(this, &TasksButton::Refresh);
    controller_->ActiveAreaChanged.Subscribe(this, &TasksButton::Refresh);
    // The events only tell of later changes, so the first state has to be drawn by hand.
    Refresh();
}

void TasksButton::Refresh() {
    const std::shared_ptr<DecorationAreaItem>& area = controller_->activeArea();
    const bool isAreaDone = area && area->progress() >= 1;
    // A finished area counts as 0, which keeps the number and the completion mark from showing
    // together. Having no active area hides both.
    const std::size_t count = area && !isAreaDone ? CountAffordableTasks(*area) : 0;
    areaCompleteIndicator_->SetActive(isAreaDone);
    countContainer_->SetActive(count > 0);
    countLabel_->SetText(std::to_string(count));
}

// Each task is checked alone against what the player owns, so with 1 star two tasks costing 1 each
// both count.
std::size_t TasksButton::CountAffordableTasks(const DecorationAreaItem& area) const {
    const LocalUser& user = *accountManager_->localUser();
    const auto isAffordable = [&](const auto& task) { return task->description().costs.CanAfford(user); };
    const std::size_t count =
        std::ranges::count_if(TaskOffers::Available(area, *serviceLocator_), isAffordable);
    // Caps the badge at the shared limit: five affordable tasks give 2, one gives 1.
    return std::min(count, TaskOffers::Limit);
}
