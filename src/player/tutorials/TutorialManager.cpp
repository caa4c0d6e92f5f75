/*
 * Picks a tutorial whose conditions hold, queues it as a game action, and runs it when that action
 * starts. From then until `FinishTutorial` or `AbandonTutorial` the validation service is in a
 * batch, which holds back the saves. Finishing pays the rewards, records the tutorial, ends the
 * action and tries the next tutorial with the same context; abandoning records nothing. `LoadUser`
 * must have run before a tutorial is completed, since completion works on the user and state item
 * that it sets.
 */
#include "player/tutorials/TutorialManager.h"

#include <algorithm>

#include "foundation/actions/IGameActionQueue.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "host/core/Log.h"
#include "player/account/IMainController.h"
#include "player/items/LocalUser.h"
#include "player/tutorials/ITutorialScript.h"
#include "player/tutorials/TutorialDescription.h"
#include "player/tutorials/TutorialGameAction.h"
#include "player/tutorials/TutorialStateItem.h"
#include "player/validation/IValidationService.h"
#include "shell/settings/AppRun.h"

TutorialManager::TutorialManager(Ref<IValidationService> validationService,
                                 Ref<IGameActionQueue> gameActionQueue, IMainController& mainController,
                                 Ref<IServiceLocator> serviceLocator)
    : validationService_(validationService),
      gameActionQueue_(gameActionQueue),
      serviceLocator_(serviceLocator),
      mainController_(&mainController) {
    // After an account switch, the new user's tutorials are what count.
    mainController.UserReadyEvent.Subscribe(this, &TutorialManager::LoadUser);
}

void TutorialManager::Destroy() {
    if (mainController_) mainController_->UserReadyEvent.Unsubscribe(this);
    mainController_ = nullptr;
}

void TutorialManager::LoadUser(LocalUser& localUser) {
    const auto database = serviceLocator_->GetService<IDescriptionDatabase>();
    localUser_ = &localUser;
    tutorialState_ = localUser.FindOrCreateItem<TutorialStateItem>(
        *database->FindDescription<TutorialStateItemDescription>());
    tutorials_ = database->FindDescriptions<TutorialDescription>();
}

// Stops at the first eligible tutorial: with A completed and not repeatable, and B and C eligible,
// B is queued and C is not looked at.
bool TutorialManager::TryTriggerTutorial(const Context& context) {
    return std::ranges::any_of(tutorials_, [&](const Ref<TutorialDescription>& tutorial) {
        return !tutorial->ignoreAutoPlayTutorial && TryTriggerTutorial(tutorial, context);
    });
}

bool TutorialManager::TryTriggerTutorial(Ref<const TutorialDescription> tutorial, const Context& context) {
    if (!CanTutorialBeTriggered(tutorial, context)) return false;
    QueueTutorial(tutorial, context);
    return true;
}

bool TutorialManager::CanTutorialBeTriggered(Ref<const TutorialDescription> tutorial,
                                             const Context& context) const {
    // A null tutorial is refused here, so `FinishTutorial` can pass an unset `nextTutorial`.
    if (!tutorial || (HasCompleted(tutorial) && !tutorial->repeatable)) return false;

    // A forced tutorial has no context to pass on, so it leads only to one that asks for nothing.
    return context ? tutorial->AreRequirementsSatisfied(*context)
                   : tutorial->requirements.requirements.empty();
}

bool TutorialManager::HasCompleted(Ref<const TutorialDescription> tutorial) const {
    return tutorial && tutorialState_ && tutorialState_->IsCompleted(*tutorial);
}

// Skips the eligibility check, so even a completed tutorial runs again, though `CompleteTutorial`
// then gives it no rewards.
void TutorialManager::ForceStartTutorial(const TutorialDescription& tutorial) {
    QueueTutorial(&tutorial, nullptr);
}

void TutorialManager::InterruptTutorial() {
    if (currentScript_) currentScript_->Interrupt();
}

void TutorialManager::QueueTutorial(Ref<const TutorialDescription> tutorial, const Context& context) {
    if (gameActionQueue_->HasGameAction<TutorialGameAction>()) return;

    auto action = std::make_shared<TutorialGameAction>();
    // Both are captured by value, because the action may start after the caller's own have gone.
    action->StartEvent.Subscribe(this, [this, tutorial, context] { StartTutorial(tutorial, context); });
    gameActionQueue_->EnqueueGameAction(std::move(action));
}

void TutorialManager::StartTutorial(Ref<const TutorialDescription> tutorial, const Context& context) {
    // Set before the script is made: a tutorial without one finishes within that call, and
    // `FinishTutorial` reads the context and clears `runningTutorial_`.
    currentContext_ = context;
    currentTutorial_ = tutorial;
    runningTutorial_ = tutorial;
    validationService_->StartBatch();
    try {
        const Ref<ITutorialScript> script = tutorial->CreateTutorialScriptManager(*this, *serviceLocator_);
        // A tutorial without a script has been finished by now, and may have queued the next one.
        if (runningTutorial_ == tutorial) currentScript_ = script;
    } catch (...) {
        Log::Failure("Tutorial " + std::to_string(tutorial->Id()), std::current_exception());
        // Does nothing if the tutorial had finished before the throw, since `runningTutorial_` no
        // longer points to it.
        AbandonTutorial(*tutorial);
    }
}

void TutorialManager::FinishTutorial(const TutorialDescription& tutorial,
                                     const CompletedCallback& onCompleted) {
    // Completed inside the batch, so that rewards and completion are both recorded before the
    // saves are let go.
    const std::optional<Rewards> rewards = CompleteTutorial(tutorial);
    if (runningTutorial_ == &tutorial) runningTutorial_ = nullptr;
    validationService_->EndBatch();
    if (onCompleted) onCompleted(rewards);

    // The action ends before the next tutorial is tried, as `QueueTutorial` drops a tutorial while
    // the queue has one.
    EndTutorialAction();
    CompletedTutorialEvent.Raise(tutorial);

    if (TryTriggerTutorial(tutorial.nextTutorial, currentContext_)) return;
    // Reached when no tutorial follows; otherwise these stay set, so `isShowingTutorial` holds
    // through the gap between the two.
    currentContext_ = nullptr;
    currentTutorial_ = nullptr;
    currentScript_ = nullptr;
}

void TutorialManager::AbandonTutorial(const TutorialDescription& tutorial) {
    // Keeps `EndBatch` to one call per run: a tutorial that has finished, or was abandoned
    // already, stops here.
    if (runningTutorial_ != &tutorial) return;
    runningTutorial_ = nullptr;
    currentContext_ = nullptr;
    currentTutorial_ = nullptr;
    currentScript_ = nullptr;

    // The services are going, and the next run starts the tutorial again on the record as it was before.
    const AppRun& run = AppRun::Get();
    if (run.isQuitting || run.isRestarting) return;

    Log::Warning(
        "[TutorialManager.AbandonTutorial] Tutorial {} ended before its script did; it stays to be done",
        tutorial.Id());
    validationService_->EndBatch();
    EndTutorialAction();
}

void TutorialManager::EndTutorialAction() {
    if (const auto action =
            std::dynamic_pointer_cast<TutorialGameAction>(gameActionQueue_->currentGameAction())) {
        action->End();
    }
}

std::optional<Rewards> TutorialManager::CompleteTutorial(const TutorialDescription& tutorial) {
    // A repeated tutorial stops here, so it pays nothing and its id is not added twice.
    if (HasCompleted(&tutorial)) return std::nullopt;

    // Rolled once, so that the live user and the validation service get the same rewards.
    Rewards rewards = tutorial.CreateRewards(*localUser_);
    for (const auto& reward : rewards) reward->Apply(*localUser_);
    validationService_->CompleteTutorial(tutorial, rewards);
    tutorialState_->Add(tutorial);
    return rewards;
}
