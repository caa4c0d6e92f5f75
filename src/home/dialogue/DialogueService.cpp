/*
 * Plays a dialogue step by step, driven by the view's `NextEvent`. Starting creates a view,
 * subscribes to it and begins step 0; each request to go on ends the current step, then either
 * begins the following one or cleans up and raises `SequenceFinished`. A set `sequence_` is what
 * marks a dialogue as running.
 */
#include "home/dialogue/DialogueService.h"

#include "home/dialogue/DialogueSequence.h"
#include "host/core/Log.h"

DialogueService::DialogueService(std::shared_ptr<IDialogueViewFactory> dialogueViewFactory)
    : dialogueViewFactory_(std::move(dialogueViewFactory)) {}

void DialogueService::StartSequence(Ref<const DialogueSequence> sequence) {
    StopSequence();
    if (!sequence || sequence->length() == 0) {
        // Nothing to say is a mistake of the script; whoever waits for the end must still get it.
        Log::Error("[DialogueService.StartSequence] a dialogue without lines was started{}",
                   sequence ? " (" + sequence->path() + ")" : "");
        SequenceFinished.Raise();
        return;
    }
    sequence_ = sequence;
    dialogueView_ = dialogueViewFactory_->Create();
    nextSubscription_ = dialogueView_->NextEvent.Subscribe(this, &DialogueService::OnNext);
    StartDialogue();
}

void DialogueService::StopSequence() {
    if (!sequence_) return;
    EndDialogue();
    CleanUpSequence();
}

void DialogueService::StartDialogue() {
    const DialogueStep& step = sequence_->GetDialogueAtIndex(currentStepIndex_);
    for (const auto& behaviour : step.behaviours) {
        if (behaviour) behaviour->OnDialogueStart();
    }
    if (dialogueView_) dialogueView_->SetDialogueStep(step);
    StepStarted.Raise(step);
}

void DialogueService::EndDialogue() {
    for (const auto& behaviour : sequence_->GetDialogueAtIndex(currentStepIndex_).behaviours) {
        if (behaviour) behaviour->OnDialogueEnd();
    }
}

void DialogueService::OnNext() {
    if (!sequence_) return;
    EndDialogue();
    // A behaviour's `OnDialogueEnd` can stop the sequence, and then there is no step left to
    // advance from.
    if (!sequence_) return;
    // With three lines, index 2 becomes 3, which is not below the length, so the dialogue ends.
    if (++currentStepIndex_ < sequence_->length()) {
        StartDialogue();
        return;
    }
    CleanUpSequence();
    // Raised after the clean-up, so a subscriber may start another sequence from here without
    // having its state reset.
    SequenceFinished.Raise();
}

void DialogueService::CleanUpSequence() {
    currentStepIndex_ = 0;
    if (const Ref<IDialogueView> view = std::exchange(dialogueView_, nullptr)) {
        view->NextEvent.Unsubscribe(nextSubscription_);
        view->CleanUp();
    }
    sequence_ = nullptr;
}
