#include "home/tutorials/steps/WaitForContinueToCompleteScriptStep.h"

#include "gameplay/rules/GameManager.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/World.h"

void WaitForContinueToCompleteScriptStep::Describe(TypeBuilder<WaitForContinueToCompleteScriptStep>& type) {
    type.Base<CommandScriptStep>();
}

void WaitForContinueToCompleteScriptStep::StartScriptStep() {
    CommandScriptStep::StartScriptStep();
    if (!isRunning()) return;
    gameManager_ = World::Get().Find<GameManager>();
    if (!gameManager_) {
        Log::Error("[WaitForContinueToCompleteScriptStep.StartScriptStep] {}: there is no level to wait for",
                   object().path());
        Finish();
        return;
    }
    gameManager_->ContinueComplete.Subscribe(this, &WaitForContinueToCompleteScriptStep::Finish);
}

void WaitForContinueToCompleteScriptStep::CleanUp() {
    if (gameManager_) gameManager_->ContinueComplete.Unsubscribe(this);
    gameManager_ = {};
}
