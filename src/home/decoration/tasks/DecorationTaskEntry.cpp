/*
 * Fills one task row and passes on what happens to it as events. SetDecorationTask must come
 * first, because a click reads the stored task. The two animation operations only raise events,
 * leaving it to the listener to remove the row or record the task.
 */
#include "home/decoration/tasks/DecorationTaskEntry.h"

#include "foundation/assets/AssetReferenceExtensions.h"
#include "foundation/localization/ui/LocalizeText.h"
#include "host/animation/clips/Animator.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Image.h"
#include "host/ui/canvas/Label.h"
#include "player/progress/DecorationAreaItem.h"
#include "services/analytics/ui/UIAnalyticsEventTrigger.h"

void DecorationTaskEntry::Describe(TypeBuilder<DecorationTaskEntry>& type) {
    using Self = DecorationTaskEntry;
    type.Field("nameLabel", &Self::nameLabel_)
        .Field("iconImage", &Self::iconImage_)
        .Field("iconContainer", &Self::iconContainer_)
        .Field("costLabel", &Self::costLabel_)
        .Field("animator", &Self::animator_)
        .Field("hideAnimationParameterName", &Self::hideAnimationParameterName_)
        .Field("analyticsEventTrigger", &Self::analyticsEventTrigger_)
        .Operation("OnClick", &Self::OnClick)
        .Operation("OnCompleteAnimationStarted", &Self::OnCompleteAnimationStarted)
        .Operation("OnCompletedAnimationFinished", &Self::OnCompletedAnimationFinished);
}

// Sets every part of the row anew, so it holds no leftovers from an earlier task.
void DecorationTaskEntry::SetDecorationTask(Ref<DecorationAreaTask> task) {
    task_ = task;
    const DecorationAreaTaskDescription& description = task->description();
    nameLabel_->SetText(description.displayDescription);
    // Only the first cost is shown: a task with costs of 2 and 5 would read "2".
    costLabel_->SetText(std::to_string(description.costs.first()->GetCount()));
    const bool hasIcon = description.iconAssetReference.isValid();
    // A task without an icon hides the whole container, so the image inside needs no reset.
    iconContainer_->SetActive(hasIcon);
    if (hasIcon) ImageExtensions::LoadSprite(*iconImage_, description.iconAssetReference);
    // The flag is written for both cases: true for a bought task, false for one on offer.
    animator_->SetBool(hideAnimationParameterName_, task->isComplete);
    analyticsEventTrigger_->uiName = std::to_string(description.Id());
}

// Raises the description rather than the row, which lets the task list connect the event straight
// to the controller's CompleteTask.
void DecorationTaskEntry::OnClick() {
    Clicked.Raise(task_->description());
}
