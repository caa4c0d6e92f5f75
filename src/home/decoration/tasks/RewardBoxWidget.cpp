/*
 * Moves the bar from the progress the player has seen to the real progress, and keeps the
 * percentage text in step through the bar's update event. OnEnable sets the starting value, and
 * UpdateProgressBar later runs the animation.
 */
#include "home/decoration/tasks/RewardBoxWidget.h"

#include <fmt/format.h>

#include "home/decoration/DecorationAreaController.h"
#include "host/core/TypeBuilder.h"
#include "host/ui/canvas/Label.h"
#include "player/progress/DecorationAreaItem.h"
#include "shell/widgets/ProgressBar.h"

void RewardBoxWidget::Describe(TypeBuilder<RewardBoxWidget>& type) {
    type.Field("progressBar", &RewardBoxWidget::progressBar_)
        .Field("areaProgressText", &RewardBoxWidget::areaProgressText_)
        .Field("progressBarUpdateDuration", &RewardBoxWidget::progressBarUpdateDuration_)
        .Operation("UpdateProgressBar", &RewardBoxWidget::UpdateProgressBar);
}

void RewardBoxWidget::AssignServices(IServiceLocator& serviceLocator) {
    controller_ = serviceLocator.GetService<DecorationAreaController>();
}

// The target is read when the call is made, so progress gained during the animation needs another
// call.
void RewardBoxWidget::UpdateProgressBar() {
    if (!controller_->activeArea()) return;
    StartRoutine(
        progressBar_->SetProgressAsync(controller_->activeArea()->progress(), progressBarUpdateDuration_));
}

void RewardBoxWidget::OnEnable() {
    // Subscribed before the starting value is set, so that an update raised by that call already
    // reaches the text.
    progressBar_->updateEvent.Subscribe(this, &RewardBoxWidget::ShowPercentage);
    const auto& area = controller_->activeArea();
    progressBar_->SetProgress(area ? area->seenProgress() : 0);
}

void RewardBoxWidget::OnDisable() {
    // Pairs with OnEnable; otherwise each time the widget is enabled would add one more
    // subscription.
    progressBar_->updateEvent.Unsubscribe(this);
}

void RewardBoxWidget::ShowPercentage(float progress) {
    // Rounds to the nearest whole percent: 0.454 reads "45%", and 0.996 already reads "100%".
    areaProgressText_->SetText(fmt::format("{}%", std::lround(progress * 100)));
}
