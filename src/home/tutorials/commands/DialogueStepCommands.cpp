/*
 * Acts on the dialogue being shown: each command keeps the DialogueService it is assigned and asks
 * it for the view on every Run, so it reaches whichever dialogue is up at that moment.
 */
#include "home/tutorials/commands/DialogueStepCommands.h"

#include "foundation/services/IServiceLocator.h"
#include "home/dialogue/DialogueService.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"

namespace {

/// Null, with the mistake logged, while no dialogue is showing.
IDialogueView* ShownView(const Ref<DialogueService>& service, std::string_view command) {
    // A missing service counts as no dialogue. The pointer is for use at once, not for keeping.
    IDialogueView* const view = service ? service->dialogueView().get() : nullptr;
    if (!view) Log::Error("[{}.Run] found no dialogue on the screen", command);
    return view;
}

} // namespace

void AdvanceDialogueStepCommand::AssignServices(IServiceLocator& serviceLocator) {
    dialogueService_ = serviceLocator.GetService<DialogueService>();
}

void AdvanceDialogueStepCommand::Run() {
    if (IDialogueView* const view = ShownView(dialogueService_, "AdvanceDialogueStepCommand"))
        view->ForceNext();
}

void SetDialogueInteractiveStepCommand::Describe(TypeBuilder<SetDialogueInteractiveStepCommand>& type) {
    type.Base<StepCommand>().Field("interactable", &SetDialogueInteractiveStepCommand::interactable);
}

void SetDialogueInteractiveStepCommand::AssignServices(IServiceLocator& serviceLocator) {
    dialogueService_ = serviceLocator.GetService<DialogueService>();
}

// Sets a state rather than toggling it, so undoing it takes another step with the opposite value.
void SetDialogueInteractiveStepCommand::Run() {
    if (IDialogueView* const view = ShownView(dialogueService_, "SetDialogueInteractiveStepCommand"))
        view->SetInteractable(interactable);
}
