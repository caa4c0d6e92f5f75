/*
 * Shows a message by restarting the clip and a routine that closes the view when the clip stops.
 * ShowMessage may be called again on an open view.
 */
#include "shell/messages/GenericMessageView.h"

#include "foundation/animation/AnimatorUtils.h"
#include "foundation/localization/ui/LocalizeText.h"
#include "host/animation/clips/ClipPlayer.h"
#include "host/core/TypeBuilder.h"

void GenericMessageView::Describe(TypeBuilder<GenericMessageView>& type) {
    type.Base<View>()
        .Field("showAnimation", &GenericMessageView::showAnimation_)
        .Field("label", &GenericMessageView::label_);
}

void GenericMessageView::ShowMessage(const std::string& messageId, std::function<void()> completedCallback) {
    // An earlier message's callback is dropped here without being run.
    completedCallback_ = std::move(completedCallback);
    label_->SetText(messageId);
    showAnimation_->Rewind();
    showAnimation_->Play();
    // Otherwise the earlier message's routine would still be waiting and could close the view too.
    StopAllRoutines();
    StartRoutine(CloseAfterAnimation());
}

void GenericMessageView::OnClose() {
    // Emptying the member first keeps the callback from running twice.
    if (const auto callback = std::exchange(completedCallback_, nullptr)) callback();
    View::OnClose();
}

Routine GenericMessageView::CloseAfterAnimation() {
    Routine animation = AnimationUtils::WaitForAnimationToStop(showAnimation_);
    co_await animation;
    Close();
}
