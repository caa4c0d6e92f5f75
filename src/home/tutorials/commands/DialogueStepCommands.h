#pragma once

#include "home/tutorials/commands/StepCommand.h"
#include "host/core/Ref.h"

class DialogueService;

/// Moves the dialogue on to its next line, even one still appearing.
class AdvanceDialogueStepCommand final : public StepCommand {
public:
    void AssignServices(IServiceLocator& serviceLocator) override;
    void Run() override;

private:
    Ref<DialogueService> dialogueService_;
};

/// Lets the player tap through the dialogue, or lets taps through it to what is below.
class SetDialogueInteractiveStepCommand final : public StepCommand {
public:
    static void Describe(TypeBuilder<SetDialogueInteractiveStepCommand>& type);

    bool interactable = false;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void Run() override;

private:
    Ref<DialogueService> dialogueService_;
};
