/*
 * Delays a view's leaving until an animation has played. The first request sets the trigger and
 * answers false; OnAnimationCompleted then asks the remembered view again, and that second request
 * passes once the closing state no longer plays.
 */
#include "shell/views/AnimatorViewClosingBehaviour.h"

#include "foundation/animation/AnimatorUtils.h"
#include "host/core/TypeBuilder.h"

void AnimatorViewClosingBehaviour::Describe(TypeBuilder<AnimatorViewClosingBehaviour>& type) {
    type.Field("animator", &AnimatorViewClosingBehaviour::animator_)
        .Field("triggerName", &AnimatorViewClosingBehaviour::triggerName_)
        .Field("closingStateName", &AnimatorViewClosingBehaviour::closingStateName_)
        .Operation("OnAnimationCompleted", &AnimatorViewClosingBehaviour::OnAnimationCompleted);
}

void AnimatorViewClosingBehaviour::OnAnimationCompleted() {
    if (!view_) return;
    // Closing is looked at first, so a view that was asked to hide and then to close is closed.
    if (closingTriggered_) {
        view_->Close();
    } else if (hidingTriggered_) {
        view_->Hide();
    }
}

bool AnimatorViewClosingBehaviour::IsAnimationRunning(std::string_view stateName) const {
    return AnimatorUtils::IsAnimationPlaying(animator_, stateName);
}

bool AnimatorViewClosingBehaviour::MayLeave(View& view, bool& isTriggered) {
    // A view that is hidden already plays nothing, and would wait for ever.
    if (!isActiveAndEnabled()) return true;
    if (isTriggered) return !IsAnimationRunning(closingStateName_);

    view_ = &view;
    isTriggered = true;
    animator_->SetTrigger(triggerName_);
    return false;
}
