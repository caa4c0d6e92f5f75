#pragma once

#include <memory>

#include "foundation/actions/GameActionQueue.h"
#include "home/tutorials/steps/ScriptStep.h"
#include "host/core/TypeBuilder.h"

/// Runs a game action of one class within the script: the first one waiting in the queue is taken out of it,
/// or else the next one to be queued, and started here. The step finishes at once, or when the action ends.
template <class T>
class RunGameActionScriptStep : public ScriptStep {
public:
    static void Describe(TypeBuilder<RunGameActionScriptStep>& type) {
        type.template Base<ScriptStep>().Field("waitForGameActionToComplete",
                                               &RunGameActionScriptStep::waitForGameActionToComplete);
    }

    bool waitForGameActionToComplete = false;

    void AssignServices(IServiceLocator& serviceLocator) override {
        ScriptStep::AssignServices(serviceLocator);
        serviceLocator_ = &serviceLocator;
        gameActionQueue_ = serviceLocator.GetService<GameActionQueue>();
    }

    void StartScriptStep() override {
        ScriptStep::StartScriptStep();
        if (!this->isRunning()) return;
        if (std::shared_ptr<T> queued = gameActionQueue_->template FindQueuedGameAction<T>()) {
            Run(std::move(queued));
            return;
        }
        // Taken as it is queued, before the queue's own step can start it.
        gameActionQueue_->GameActionAdded.Subscribe(this, [this](IGameAction& added) {
            if (!dynamic_cast<T*>(&added)) return;
            gameActionQueue_->GameActionAdded.Unsubscribe(this);
            Run(gameActionQueue_->template FindQueuedGameAction<T>());
        });
    }

private:
    void Run(std::shared_ptr<T> action) {
        gameActionQueue_->RemoveGameAction(*action);
        action_ = action;
        if (waitForGameActionToComplete) {
            action->EndEvent.Subscribe(this, [this](IGameAction&) { this->Finish(); });
        }
        action->Start(*serviceLocator_);
        if (!waitForGameActionToComplete) this->Finish();
    }

    void CleanUp() override {
        if (gameActionQueue_) gameActionQueue_->GameActionAdded.Unsubscribe(this);
        if (action_) action_->EndEvent.Unsubscribe(this);
        action_.reset();
    }

    Ref<IServiceLocator> serviceLocator_;
    Ref<GameActionQueue> gameActionQueue_;
    std::shared_ptr<T> action_;
};
