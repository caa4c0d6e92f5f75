#pragma once

#include "home/tutorials/steps/CommandScriptStep.h"

class GameManager;

/// Waits until the level has taken a continue and goes on.
class WaitForContinueToCompleteScriptStep final : public CommandScriptStep {
public:
    static void Describe(TypeBuilder<WaitForContinueToCompleteScriptStep>& type);

    void StartScriptStep() override;

private:
    void CleanUp() override;

    Ref<GameManager> gameManager_;
};
