/*
 * Builds the rows of the active area in OnEnable and wires each kind to its own handlers. Bought
 * but unseen tasks report their animation back to this view, which removes the row and marks the
 * task as seen. Tasks on offer send their click directly to the controller. The controller from
 * AssignServices is the source of the active area throughout.
 */
#include "home/decoration/tasks/DecorationTasksView.h"

#include "foundation/objects/TransformUtils.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "home/decoration/DecorationAreaController.h"
#include "home/decoration/tasks/DecorationTaskEntry.h"
#include "home/decoration/tasks/TaskOffers.h"
#include "host/core/TypeBuilder.h"
#include "player/progress/DecorationTasksUtils.h"

void DecorationTasksView::Describe(TypeBuilder<DecorationTasksView>& type) {
    using Self = DecorationTasksView;
    type.Base<View>()
        .Field("defaultEntryPrefab", &Self::defaultEntryPrefab_)
        .Field("entryContainer", &Self::entryContainer_)
        .Field("taskCompletedAnimationStartedEvent", &Self::taskCompletedAnimationStartedEvent_)
        .Operation("OnAreaProgressBarUpdateComplete", &Self::OnAreaProgressBarUpdateComplete)
        .Operation("ClearEntries", &Self::ClearEntries);
}

void DecorationTasksView::AssignServices(IServiceLocator& serviceLocator) {
    View::AssignServices(serviceLocator);
    controller_ = serviceLocator.GetService<DecorationAreaController>();
}

void DecorationTasksView::OnAreaProgressBarUpdateComplete() {
    const auto& area = controller_->activeArea();
    if (area && area->progress() >= 1) Close();
}

void DecorationTasksView::ClearEntries() {
    TransformUtils::DestroyAllChildren(*entryContainer_);
}

void DecorationTasksView::OnEnable() {
    View::OnEnable();
    // Comes before the check for an area, so that without an active one the list is empty rather
    // than stale.
    ClearEntries();
    if (!controller_->activeArea()) return;
    const DecorationAreaItem& area = *controller_->activeArea();

    // These rows get no click handler, so a task already bought cannot be bought again from here.
    // The offer limit does not apply to them.
    for (const Ref<DecorationAreaTask>& task : DecorationTasksUtils::GetCompletedButNotSeenTasks(area)) {
        const Ref<DecorationTaskEntry> entry = CreateEntry(task);
        entry->CompletedAnimationStarted.Subscribe(
            this, [this](DecorationTaskEntry&) { taskCompletedAnimationStartedEvent_.Raise(); });
        entry->CompletedAnimationFinished.Subscribe(this, &DecorationTasksView::OnEntryTickedOff);
    }
    for (const Ref<DecorationAreaTask>& task :
         TaskOffers::Available(area, serviceLocator(), TaskOffers::Limit)) {
        // The controller itself is the subscriber, so the purchase does not pass through this
        // view. With three tasks open, the limit of 2 leaves two such rows.
        CreateEntry(task)->Clicked.Subscribe(controller_.get(), &DecorationAreaController::CompleteTask);
    }
}

Ref<DecorationTaskEntry> DecorationTasksView::CreateEntry(Ref<DecorationAreaTask> task) const {
    const auto entry = ServiceLocatorExtensions::Instantiate<DecorationTaskEntry>(
        serviceLocator(), *defaultEntryPrefab_, entryContainer_);
    entry->object().SetName(task->description().name());
    entry->SetDecorationTask(task);
    return entry;
}

// Marking the task as seen waits for the end of the animation; its start only raises the bound
// event.
void DecorationTasksView::OnEntryTickedOff(DecorationTaskEntry& entry) {
    entry.object().Destroy();
    controller_->MarkTaskSeenCompleted(entry.task()->description());
}
