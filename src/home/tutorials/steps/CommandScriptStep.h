#pragma once

#include <memory>
#include <vector>

#include "home/tutorials/steps/ScriptStep.h"

class StepCommand;

/// Runs its start commands as it starts and its end commands as it finishes. Unless it completes by itself,
/// it waits for a prompt under it or a skip; the kinds derived from it wait for something of their own.
class CommandScriptStep : public ScriptStep {
public:
    static void Describe(TypeBuilder<CommandScriptStep>& type);

    bool autoComplete = false;
    std::vector<std::shared_ptr<StepCommand>> startCommands;
    std::vector<std::shared_ptr<StepCommand>> endCommands;

    void AssignServices(IServiceLocator& serviceLocator) override;

    /// The start commands, then the step's start; a kind that waits hooks its wait after this.
    void StartScriptStep() override;

protected:
    /// The end commands, before the step's own finish.
    void OnFinish() override;
};
