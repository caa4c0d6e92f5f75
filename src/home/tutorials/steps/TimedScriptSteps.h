#pragma once

#include "home/tutorials/steps/CommandScriptStep.h"

class ClipPlayer;

/// Finishes after `duration` seconds of game time, or sooner by a skip: once either way.
class TutorialTimedStep final : public ScriptStep {
public:
    static void Describe(TypeBuilder<TutorialTimedStep>& type);

    float duration = 0;

    void StartScriptStep() override;
};

/// Runs its start commands, and finishes `waitForSeconds` of game time later.
class WaitForSecondsScriptStep final : public CommandScriptStep {
public:
    static void Describe(TypeBuilder<WaitForSecondsScriptStep>& type);

    float waitForSeconds = 1;

    void StartScriptStep() override;
};

/// Finishes once the clip has stopped playing; at once when it is not playing, or there is none.
class WaitForAnimationScriptStep final : public ScriptStep {
public:
    static void Describe(TypeBuilder<WaitForAnimationScriptStep>& type);

    Ref<ClipPlayer> animation;

    void StartScriptStep() override;

private:
    void CleanUp() override;
    Routine FinishWhenStill();

    RoutineHandle waiting_;
};
