/*
 * Carries a step from its start to its finish and reports both ends through events and optional
 * analytics. StartScriptStep resets the state and raises Started; a skip, a timer or the step's
 * own code then leads to Finish, which runs OnFinish, CleanUp and the Finished event in that
 * order. The state flags make a finish happen once for a start.
 */
#include "home/tutorials/steps/ScriptStep.h"

#include "home/tutorials/TutorialStepAnalyticsUtils.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "services/analytics/AnalyticsSuite.h"

namespace {

/// What a step's start event carries when the step runs as part of a skip.
constexpr const char* SkipUsedOption = "SkipUsed";

} // namespace

void ScriptStep::Describe(TypeBuilder<ScriptStep>& type) {
    type.Field("analyticsStartEventName", &ScriptStep::analyticsStartEventName)
        .Field("analyticsEndEventName", &ScriptStep::analyticsEndEventName)
        .Field("executeInSkip", &ScriptStep::executeInSkip)
        .Field("blockOtherInputs", &ScriptStep::blockOtherInputs)
        .Operation("Finish", &ScriptStep::Finish)
        .Operation("Interrupt", &ScriptStep::Interrupt);
}

void ScriptStep::AssignServices(IServiceLocator& serviceLocator) {
    analyticsSuite_ = serviceLocator.GetServiceOrDefault<AnalyticsSuite>();
}

void ScriptStep::StartScriptStep() {
    isRunning_ = true;
    isFinishing_ = false;
    isCompleting_ = false;
    finished_ = false;
    // The flags are reset before this, because a listener may finish the step at once; a derived
    // start therefore checks isRunning() after calling this one.
    Started.Raise(*this);

    if (analyticsStartEventName != TutorialAnalyticsStepName::Undefined && analyticsSuite_) {
        AnalyticsEvent event = CreateStartAnalyticsEvent(analyticsStartEventName);
        if (skipUsed) event.AddParam(AnalyticsEventParameter::miscOption, SkipUsedOption);
        analyticsSuite_->Send(std::move(event));
    }
}

void ScriptStep::Interrupt() {
    // A skip that arrives once a finish is claimed is dropped, so it cannot mark a normal finish
    // as skipped.
    if (!isRunning_ || isFinishing_) return;
    skipUsed = true;
    Finish();
}

void ScriptStep::Finish() {
    // Whatever route comes second (a prompt after a skip, an event after a timer) finds the step done.
    if (!isRunning_ || isCompleting_) return;
    // The guard above tests isCompleting_ and not this flag: an override that has claimed the
    // finish through BeginFinish has already set isFinishing_, and must still get through to here.
    isFinishing_ = true;
    isCompleting_ = true;
    delayedFinish_.Stop();
    OnFinish();

    isRunning_ = false;
    isFinishing_ = false;
    isCompleting_ = false;
    finished_ = true;
    CleanUp();

    if (analyticsEndEventName != TutorialAnalyticsStepName::Undefined && analyticsSuite_) {
        analyticsSuite_->Send(CreateEndAnalyticsEvent(analyticsEndEventName));
    }
    // Raised last, with the state settled: a repeatable group with a single child starts this same
    // step again from inside the event.
    Finished.Raise(skipUsed);
}

bool ScriptStep::BeginFinish() {
    if (!isRunning_ || isFinishing_) return false;
    isFinishing_ = true;
    return true;
}

AnalyticsEvent ScriptStep::CreateStartAnalyticsEvent(TutorialAnalyticsStepName name) {
    return TutorialStepAnalyticsUtils::Create(name);
}

AnalyticsEvent ScriptStep::CreateEndAnalyticsEvent(TutorialAnalyticsStepName name) {
    return TutorialStepAnalyticsUtils::Create(name);
}

void ScriptStep::FinishAfter(float seconds) {
    // A second call replaces the pending timer, so two never run for one step.
    delayedFinish_.Stop();
    delayedFinish_ = StartRoutine(FinishAfterRoutine(seconds));
}

Routine ScriptStep::FinishAfterRoutine(float seconds) {
    co_await Seconds(seconds);
    Finish();
}

AnalyticsSuite* ScriptStep::analyticsSuite() const {
    return analyticsSuite_.get();
}

Ref<ScriptStep> FindOwningScriptStep(const SceneObject& object) {
    return object.GetComponentInParents<ScriptStep>();
}
