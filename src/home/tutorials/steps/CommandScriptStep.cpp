#include "home/tutorials/steps/CommandScriptStep.h"

#include "home/tutorials/commands/StepCommand.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

namespace {

/// A command that fails is logged, and the step goes on: a mistake in a script must not leave the player
/// stuck.
void RunAll(const std::string& where, const std::vector<std::shared_ptr<StepCommand>>& commands) {
    // Copied, as a command may reach back into the step.
    const auto running = commands; // NOLINT(performance-unnecessary-copy-initialization): see above
    for (const auto& command : running) {
        if (command) Log::Guarded(where, [&] { command->Run(); });
    }
}

} // namespace

void CommandScriptStep::Describe(TypeBuilder<CommandScriptStep>& type) {
    type.Base<ScriptStep>()
        .Field("autoComplete", &CommandScriptStep::autoComplete)
        .Field("startCommands", &CommandScriptStep::startCommands)
        .Field("endCommands", &CommandScriptStep::endCommands);
}

void CommandScriptStep::AssignServices(IServiceLocator& serviceLocator) {
    ScriptStep::AssignServices(serviceLocator);
    for (const auto& command : startCommands) {
        if (command) command->AssignServices(serviceLocator);
    }
    for (const auto& command : endCommands) {
        if (command) command->AssignServices(serviceLocator);
    }
}

void CommandScriptStep::StartScriptStep() {
    RunAll(object().path(), startCommands);
    ScriptStep::StartScriptStep();
    if (autoComplete) Finish();
}

void CommandScriptStep::OnFinish() {
    RunAll(object().path(), endCommands);
}
