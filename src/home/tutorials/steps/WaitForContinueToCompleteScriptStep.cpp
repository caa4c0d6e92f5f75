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
    // A level that ends before all of the continue's pieces are down ends the continue with it: waiting on
    // would hold up the scene that comes next.
    for (Event<>* const end :
         {&gameManager_->LevelComplete, &gameManager_->LevelFailed, &gameManager_->LevelQuit})
        end->Subscribe(this, &WaitForContinueToCompleteScriptStep::Finish);
}

void WaitForContinueToCompleteScriptStep::CleanUp() {
    if (gameManager_) {
        gameManager_->ContinueComplete.Unsubscribe(this);
        gameManager_->LevelComplete.Unsubscribe(this);
        gameManager_->LevelFailed.Unsubscribe(this);
        gameManager_->LevelQuit.Unsubscribe(this);
    }
    gameManager_ = {};
}
