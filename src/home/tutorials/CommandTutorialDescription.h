#pragma once

#include <memory>
#include <vector>

#include "player/tutorials/TutorialDescription.h"

class StepCommand;

/// A tutorial that is only a few commands: it is completed first, and then they run, all at once.
class CommandTutorialDescription final : public TutorialDescription {
public:
    static void Describe(TypeBuilder<CommandTutorialDescription>& type);

    std::vector<std::shared_ptr<StepCommand>> subCommands;

    /// Has no script to give.
    Ref<ITutorialScript> CreateTutorialScriptManager(TutorialManager& tutorialManager,
                                                     IServiceLocator& serviceLocator) const override;

    /// A command that fails is logged, and the others still run.
    void Run(IServiceLocator& serviceLocator) const;
};
