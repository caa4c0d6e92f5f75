/*
 * Drives a tutorial's script from start to end: OnStart listens to the steps and starts the root
 * group, whose Finished event leads through FinishTutorial to OnCompleted, which destroys the
 * object. CompleteTutorial heads for the same end by interrupting the group. The two flags tell
 * OnDestroy whether the tutorial was completed or must be abandoned, and whether there are
 * analytics to end.
 */
#include "home/tutorials/TutorialScriptManager.h"

#include "home/tutorials/TutorialStepAnalyticsUtils.h"
#include "home/tutorials/steps/GroupScriptStep.h"
#include "host/core/Exceptions.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "player/tutorials/TutorialDescription.h"
#include "player/tutorials/TutorialManager.h"

void TutorialScriptManager::Describe(TypeBuilder<TutorialScriptManager>& type) {
    type.Field("groupScriptStep", &TutorialScriptManager::groupScriptStep)
        .Field("inputBlockingLayer", &TutorialScriptManager::inputBlockingLayer)
        .Operation("CompleteTutorial", &TutorialScriptManager::CompleteTutorial);
}

void TutorialScriptManager::Check() const {
    if (!groupScriptStep) throw InvalidOperationException("TutorialScriptManager needs its groupScriptStep.");
}

void TutorialScriptManager::OnStart() {
    if (!groupScriptStep) {
        // Ends it uncompleted, as if its scene had gone.
        Log::Error("[TutorialScriptManager.OnStart] {}: the tutorial has no script to run", object().path());
        // OnDestroy then finds isStarted_ false, so it leaves the analytics alone but still
        // abandons the tutorial.
        object().Destroy();
        return;
    }
    isStarted_ = true;
    // Subscribed before the group starts, since a step that starts during StartScriptStep would
    // otherwise go unnoticed.
    for (const Ref<ScriptStep>& step : object().GetComponentsInChildren<ScriptStep>(Inactive::Include)) {
        step->Started.Subscribe(this, &TutorialScriptManager::OnStepStarted);
    }
    groupScriptStep->Finished.Subscribe(this, &TutorialScriptManager::OnFinished);

    TutorialStepAnalyticsUtils::StartStopwatch();
    TutorialStepAnalyticsUtils::EnsureTouchCounter();
    groupScriptStep->StartScriptStep();
}

void TutorialScriptManager::OnStepStarted(ScriptStep& step) {
    // Each start overwrites the last choice; a step's finish does not lower the layer.
    if (inputBlockingLayer) inputBlockingLayer->SetActive(step.blockOtherInputs);
}

void TutorialScriptManager::CompleteTutorial() {
    if (groupScriptStep) groupScriptStep->Interrupt();
}

void TutorialScriptManager::OnFinished() {
    if (isCompleted_) return;
    // With nobody to report to, the object still ends, without rewards.
    if (!tutorialManager || !tutorial) {
        OnCompleted(std::nullopt);
        return;
    }
    tutorialManager->FinishTutorial(*tutorial,
                                    [this](const std::optional<Rewards>& rewards) { OnCompleted(rewards); });
}

void TutorialScriptManager::OnCompleted(const std::optional<Rewards>&) {
    // Set before Destroy, so that OnDestroy returns early and does not abandon a completed
    // tutorial.
    isCompleted_ = true;
    object().Destroy();
    EndAnalytics();
}

void TutorialScriptManager::EndAnalytics() {
    TutorialStepAnalyticsUtils::StopStopwatch();
    TutorialStepAnalyticsUtils::DestroyTouchCounter();
}

void TutorialScriptManager::OnDestroy() {
    if (isCompleted_) return;
    // Gone before its end: nothing waits for it any more, so the game must not either.
    if (isStarted_) EndAnalytics();
    if (tutorialManager && tutorial) tutorialManager->AbandonTutorial(*tutorial);
}
