/*
 * Holds the steps that end by themselves after a time or when a clip stops. Each calls its base
 * start first and sets up its wait only if the step is still running, since a Started listener may
 * already have finished it.
 */
#include "home/tutorials/steps/TimedScriptSteps.h"

#include "host/animation/clips/ClipPlayer.h"
#include "host/core/Routine.h"
#include "host/core/TypeBuilder.h"

// TutorialTimedStep

void TutorialTimedStep::Describe(TypeBuilder<TutorialTimedStep>& type) {
    type.Base<ScriptStep>().Field("duration", &TutorialTimedStep::duration);
}

void TutorialTimedStep::StartScriptStep() {
    ScriptStep::StartScriptStep();
    if (isRunning()) FinishAfter(duration);
}

// WaitForSecondsScriptStep

void WaitForSecondsScriptStep::Describe(TypeBuilder<WaitForSecondsScriptStep>& type) {
    type.Base<CommandScriptStep>().Field("waitForSeconds", &WaitForSecondsScriptStep::waitForSeconds);
}

void WaitForSecondsScriptStep::StartScriptStep() {
    CommandScriptStep::StartScriptStep();
    if (isRunning()) FinishAfter(waitForSeconds);
}

// WaitForAnimationScriptStep

void WaitForAnimationScriptStep::Describe(TypeBuilder<WaitForAnimationScriptStep>& type) {
    type.Base<ScriptStep>().Field("animation", &WaitForAnimationScriptStep::animation);
}

void WaitForAnimationScriptStep::StartScriptStep() {
    ScriptStep::StartScriptStep();
    // If the step has already finished, its CleanUp has run too, and a routine begun now would be
    // left waiting with nothing to stop it.
    if (isRunning()) waiting_ = StartRoutine(FinishWhenStill());
}

Routine WaitForAnimationScriptStep::FinishWhenStill() {
    co_await Until([this] { return !animation || !animation->isPlaying(); });
    Finish();
}

void WaitForAnimationScriptStep::CleanUp() {
    // Without this, a wait left over from a skipped run could finish a later run of the step.
    waiting_.Stop();
}
