/*
 * Changes what the player owns or has done, so that a tutorial can go on: one command tops up an
 * item, the other completes a decoration task. AssignServices must come before Run, which uses the
 * stored services directly. The player, the controller and the task are looked up on each Run, and
 * a missing one ends it with a logged error.
 */
#include "home/tutorials/commands/RecordStepCommands.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "home/decoration/DecorationAreaController.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/progress/DecorationDescriptions.h"
#include "player/validation/ResourceCommands.h"

void GuaranteeEnoughResourceItemStepCommand::Describe(
    TypeBuilder<GuaranteeEnoughResourceItemStepCommand>& type) {
    type.Base<StepCommand>()
        .Field("itemDescription", &GuaranteeEnoughResourceItemStepCommand::itemDescription)
        .Field("requiredAmount", &GuaranteeEnoughResourceItemStepCommand::requiredAmount);
}

void GuaranteeEnoughResourceItemStepCommand::AssignServices(IServiceLocator& serviceLocator) {
    // Kept because Run passes it on to a command that it makes itself.
    serviceLocator_ = &serviceLocator;
    accountManager_ = serviceLocator.GetService<IAccountManager>();
}

void GuaranteeEnoughResourceItemStepCommand::Run() {
    const Ref<LocalUser> user = accountManager_->localUser();
    if (!itemDescription || !user) {
        Log::Error(
            "[GuaranteeEnoughResourceItemStepCommand.Run] there is no item, or no player to give it to");
        return;
    }
    // With 5 required and 2 held, 3 are given. With 7 held the result is -2 and nothing happens,
    // so a repeated run does not pile up items.
    const int shortfall = requiredAmount - user->GetItemCount(*itemDescription);
    if (shortfall <= 0) return;

    // A command of its own: the registered one always gives one.
    AddResourceItemValidationCommand command;
    // Being a local object, the command gets its services here, before its Run.
    command.AssignServices(*serviceLocator_);
    command.count = shortfall;
    command.Run(*itemDescription);
}

void TryCompleteTaskStepCommand::Describe(TypeBuilder<TryCompleteTaskStepCommand>& type) {
    type.Base<StepCommand>().Field("taskId", &TryCompleteTaskStepCommand::taskId);
}

void TryCompleteTaskStepCommand::AssignServices(IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    descriptionDatabase_ = serviceLocator.GetService<IDescriptionDatabase>();
}

void TryCompleteTaskStepCommand::Run() {
    // The controller lives with the home scene, so it is looked for only now.
    const Ref<DecorationAreaController> controller =
        serviceLocator_->GetServiceOrDefault<DecorationAreaController>();
    const Ref<DecorationAreaTaskDescription> task =
        descriptionDatabase_->FindDescription<DecorationAreaTaskDescription>(taskId);
    // Nothing is bought unless both are found. When both are missing, the message names the
    // harbour.
    if (!controller || !task) {
        Log::Error("[TryCompleteTaskStepCommand.Run] found no {} for task {}",
                   controller ? "task" : "harbour", taskId);
        return;
    }
    controller->CompleteTask(*task);
    controller->MarkTaskSeenCompleted(*task);
}
