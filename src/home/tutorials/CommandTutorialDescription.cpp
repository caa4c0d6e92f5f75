/*
 * Completes its tutorial on the spot, then runs the commands in list order, each under a guard of
 * its own.
 */
#include "home/tutorials/CommandTutorialDescription.h"

#include <string>

#include "home/tutorials/commands/StepCommand.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "player/tutorials/TutorialManager.h"

void CommandTutorialDescription::Describe(TypeBuilder<CommandTutorialDescription>& type) {
    type.Base<TutorialDescription>().Field("subCommands", &CommandTutorialDescription::subCommands);
}

Ref<ITutorialScript> CommandTutorialDescription::CreateTutorialScriptManager(
    TutorialManager& tutorialManager, IServiceLocator& serviceLocator) const {
    // Comes before the commands, so that one that fails cannot keep the tutorial from being
    // completed.
    tutorialManager.FinishTutorial(*this);
    Run(serviceLocator);
    return {};
}

void CommandTutorialDescription::Run(IServiceLocator& serviceLocator) const {
    const std::string where = "Tutorial " + std::to_string(Id());
    for (const auto& command : subCommands) {
        if (!command) continue;
        Log::Guarded(where, [&] {
            // Inside the guard as well, so a failure while services are assigned is handled like
            // one in `Run`.
            command->AssignServices(serviceLocator);
            command->Run();
        });
    }
}
