#pragma once

#include "home/tutorials/steps/CommandScriptStep.h"

class DialogueSequence;
class DialogueService;
class IDialogueView;
struct DialogueStep;

// The steps that play a tutorial's dialogue and move it on. Each reaches the dialogue that is on display
// through the dialogue service; one that finds none when it needs it logs an error and goes on without it.

/// Starts a dialogue and finishes at once, while it plays on.
class DialogueScriptStep final : public ScriptStep {
public:
    static void Describe(TypeBuilder<DialogueScriptStep>& type);

    Ref<DialogueSequence> dialogueSequence;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void StartScriptStep() override;

private:
    Ref<DialogueService> dialogueService_;
};

/// Waits for a line that moves the script on, or for the end of the dialogue. A skip stops the dialogue.
class WaitForDialogueScriptStep : public CommandScriptStep {
public:
    static void Describe(TypeBuilder<WaitForDialogueScriptStep>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;
    void StartScriptStep() override;

protected:
    void OnFinish() override;
    void CleanUp() override;
    virtual void FinishWaitingForDialogue() { Finish(); }

    DialogueService* dialogueService() const { return dialogueService_.get(); }

private:
    void OnDialogueStepStarted(const DialogueStep& step);

    Ref<DialogueService> dialogueService_;
};

/// Holds the dialogue still until the step is finished, by a prompt or a skip; then moves it to its next
/// line.
class AdvanceDialogueOnFinishScriptStep final : public CommandScriptStep {
public:
    static void Describe(TypeBuilder<AdvanceDialogueOnFinishScriptStep>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;
    void StartScriptStep() override;

private:
    void OnFinish() override;

    Ref<DialogueService> dialogueService_;
};

/// Holds the dialogue still for `delaySeconds` and then moves it to its next line. It stays the current step
/// until something else finishes it; finished before the delay is up, it lets the player go on by hand.
class AdvanceDialogueScriptStep final : public ScriptStep {
public:
    static void Describe(TypeBuilder<AdvanceDialogueScriptStep>& type);

    float delaySeconds = 0;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void StartScriptStep() override;

private:
    void CleanUp() override;
    Routine AdvanceAfterDelay(float seconds);

    Ref<DialogueService> dialogueService_;
    RoutineHandle advance_;
    bool isHolding_ = false;
};

/// Lets the player tap the dialogue on, or stops that, and finishes at once.
class SetInputInteractiveScriptStep final : public ScriptStep {
public:
    static void Describe(TypeBuilder<SetInputInteractiveScriptStep>& type);

    bool isInputInteractive = false;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void StartScriptStep() override;

private:
    Ref<DialogueService> dialogueService_;
};
