/*
 * Ties tutorial steps to the dialogue service: some start a sequence or set its input and finish
 * at once, others wait for the dialogue, or hold its input and then push it forward. Steps that
 * touch the view fetch it from the service each time they need it, as it exists only while a
 * dialogue is on display. Steps that wait first call the base start, then check that they are
 * still running before they subscribe or block input.
 */
#include "home/tutorials/steps/DialogueScriptSteps.h"

#include <string_view>
#include <utility>

#include "home/dialogue/DialogueSequence.h"
#include "home/dialogue/DialogueService.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

namespace {

/// The view of the dialogue on display; null, with an error, when there is none.
IDialogueView* RequireView(const Ref<DialogueService>& service, const ScriptStep& step,
                           std::string_view where) {
    // The pointer is borrowed from the service, so callers use it at once and do not store it. A
    // missing service counts as no dialogue.
    IDialogueView* const view = service ? service->dialogueView().get() : nullptr;
    if (!view) Log::Error("{} {}: no dialogue is on display", where, step.object().path());
    return view;
}

} // namespace

// DialogueScriptStep

void DialogueScriptStep::Describe(TypeBuilder<DialogueScriptStep>& type) {
    type.Base<ScriptStep>().Field("dialogueSequence", &DialogueScriptStep::dialogueSequence);
}

void DialogueScriptStep::AssignServices(IServiceLocator& serviceLocator) {
    ScriptStep::AssignServices(serviceLocator);
    dialogueService_ = serviceLocator.GetService<DialogueService>();
}

void DialogueScriptStep::StartScriptStep() {
    ScriptStep::StartScriptStep();
    // A missing sequence is logged, and the step still finishes, so the script moves on.
    if (dialogueSequence) {
        dialogueService_->StartSequence(dialogueSequence);
    } else {
        Log::Error("[DialogueScriptStep.StartScriptStep] {}: the step has no dialogue to start",
                   object().path());
    }
    // Does not wait for the dialogue to end; a WaitForDialogueScriptStep placed later can do that.
    Finish();
}

// WaitForDialogueScriptStep

void WaitForDialogueScriptStep::Describe(TypeBuilder<WaitForDialogueScriptStep>& type) {
    type.Base<CommandScriptStep>();
}

void WaitForDialogueScriptStep::AssignServices(IServiceLocator& serviceLocator) {
    CommandScriptStep::AssignServices(serviceLocator);
    dialogueService_ = serviceLocator.GetService<DialogueService>();
}

void WaitForDialogueScriptStep::StartScriptStep() {
    CommandScriptStep::StartScriptStep();
    // A step that completed by itself during the base start must not subscribe, as its OnFinish,
    // which unsubscribes, has already run.
    if (!isRunning()) return;
    // Whichever comes first ends the wait: a dialogue step marked advanceScriptStep, or the end of
    // the whole sequence.
    dialogueService_->StepStarted.Subscribe(this, &WaitForDialogueScriptStep::OnDialogueStepStarted);
    dialogueService_->SequenceFinished.Subscribe(this, &WaitForDialogueScriptStep::FinishWaitingForDialogue);
}

void WaitForDialogueScriptStep::OnDialogueStepStarted(const DialogueStep& step) {
    if (step.advanceScriptStep) FinishWaitingForDialogue();
}

void WaitForDialogueScriptStep::OnFinish() {
    // Unsubscribes before the sequence is stopped, so that an event raised by the stop cannot come
    // back into a step that is already finishing.
    CleanUp();
    // Only a skip cuts the dialogue short. After a normal finish on a marked step, the sequence
    // keeps playing.
    if (skipUsed && dialogueService_) dialogueService_->StopSequence();
    CommandScriptStep::OnFinish();
}

void WaitForDialogueScriptStep::CleanUp() {
    // Clean-up can be reached before services are assigned, when there is nothing to unsubscribe
    // from.
    if (!dialogueService_) return;
    dialogueService_->StepStarted.Unsubscribe(this);
    dialogueService_->SequenceFinished.Unsubscribe(this);
}

// AdvanceDialogueOnFinishScriptStep

void AdvanceDialogueOnFinishScriptStep::Describe(TypeBuilder<AdvanceDialogueOnFinishScriptStep>& type) {
    type.Base<CommandScriptStep>();
}

void AdvanceDialogueOnFinishScriptStep::AssignServices(IServiceLocator& serviceLocator) {
    CommandScriptStep::AssignServices(serviceLocator);
    dialogueService_ = serviceLocator.GetService<DialogueService>();
}

void AdvanceDialogueOnFinishScriptStep::StartScriptStep() {
    CommandScriptStep::StartScriptStep();
    // If the base start has already finished the step, OnFinish has handed the input back.
    // Blocking it now would leave the dialogue locked with nothing to release it.
    if (!isRunning()) return;
    if (IDialogueView* const view =
            RequireView(dialogueService_, *this, "[AdvanceDialogueOnFinishScriptStep.StartScriptStep]"))
        view->SetInteractable(false);
}

void AdvanceDialogueOnFinishScriptStep::OnFinish() {
    if (IDialogueView* const view =
            RequireView(dialogueService_, *this, "[AdvanceDialogueOnFinishScriptStep.OnFinish]")) {
        // Undoes the block set at the start, then moves the dialogue on in the player's place.
        // This comes before the base call, so the end commands run with the dialogue already
        // advanced.
        view->SetInteractable(true);
        view->ForceNext();
    }
    CommandScriptStep::OnFinish();
}

// AdvanceDialogueScriptStep

void AdvanceDialogueScriptStep::Describe(TypeBuilder<AdvanceDialogueScriptStep>& type) {
    type.Base<ScriptStep>().Field("delaySeconds", &AdvanceDialogueScriptStep::delaySeconds);
}

void AdvanceDialogueScriptStep::AssignServices(IServiceLocator& serviceLocator) {
    ScriptStep::AssignServices(serviceLocator);
    dialogueService_ = serviceLocator.GetService<DialogueService>();
}

void AdvanceDialogueScriptStep::StartScriptStep() {
    ScriptStep::StartScriptStep();
    if (!isRunning()) return;
    IDialogueView* const view =
        RequireView(dialogueService_, *this, "[AdvanceDialogueScriptStep.StartScriptStep]");
    if (!view) return;
    view->SetInteractable(false);
    // Records that this step is the one blocking the input, so CleanUp knows whether it has
    // anything to give back.
    isHolding_ = true;
    advance_ = StartRoutine(AdvanceAfterDelay(delaySeconds));
}

Routine AdvanceDialogueScriptStep::AdvanceAfterDelay(float seconds) {
    co_await Seconds(seconds);
    // Cleared before the dialogue is advanced: if ForceNext brings the step to its end, CleanUp
    // finds nothing left to release.
    isHolding_ = false;
    // Looked up again instead of kept across the wait, since the dialogue may have closed or
    // changed its view during the delay.
    if (IDialogueView* const view =
            RequireView(dialogueService_, *this, "[AdvanceDialogueScriptStep.AdvanceAfterDelay]")) {
        view->SetInteractable(true);
        view->ForceNext();
    }
}

void AdvanceDialogueScriptStep::CleanUp() {
    // Stops the routine first, so a delay still running cannot advance the dialogue after the step
    // is over.
    advance_.Stop();
    // Cut short, it leaves the dialogue as it found it: the player can tap on.
    if (!std::exchange(isHolding_, false)) return;
    // Checks for the view without RequireView, because a dialogue that has already gone is no
    // mistake at this point and needs no error.
    if (IDialogueView* const view = dialogueService_ ? dialogueService_->dialogueView().get() : nullptr) {
        view->SetInteractable(true);
    }
}

// SetInputInteractiveScriptStep

void SetInputInteractiveScriptStep::Describe(TypeBuilder<SetInputInteractiveScriptStep>& type) {
    type.Base<ScriptStep>().Field("isInputInteractive", &SetInputInteractiveScriptStep::isInputInteractive);
}

void SetInputInteractiveScriptStep::AssignServices(IServiceLocator& serviceLocator) {
    ScriptStep::AssignServices(serviceLocator);
    dialogueService_ = serviceLocator.GetService<DialogueService>();
}

void SetInputInteractiveScriptStep::StartScriptStep() {
    ScriptStep::StartScriptStep();
    // The setting outlasts the step: nothing here restores it, so a script that turns input off
    // needs another step to turn it on.
    if (IDialogueView* const view =
            RequireView(dialogueService_, *this, "[SetInputInteractiveScriptStep.StartScriptStep]"))
        view->SetInteractable(isInputInteractive);
    // Finishes even when no dialogue is on display, so the error does not hold the tutorial up.
    Finish();
}
