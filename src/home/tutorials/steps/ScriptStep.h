#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "home/tutorials/steps/TutorialAnalyticsStepName.h"
#include "host/core/Event.h"
#include "host/scene/Component.h"

class AnalyticsEvent;
class AnalyticsSuite;
class GroupScriptStep;

/// One step of a tutorial script: a component on its own object under its group. It does something, or waits
/// for something, and then finishes. A skip finishes it without what it waited for.
class ScriptStep : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<ScriptStep>& type);

    TutorialAnalyticsStepName analyticsStartEventName = TutorialAnalyticsStepName::Undefined;
    TutorialAnalyticsStepName analyticsEndEventName = TutorialAnalyticsStepName::Undefined;

    /// Still runs when its group is skipping.
    bool executeInSkip = false;

    /// The tutorial's input-blocking layer is up while this is the latest step to start.
    bool blockOtherInputs = false;

    Event<ScriptStep&> Started;
    Event<bool> Finished;

    Ref<GroupScriptStep> parent;

    /// Interrupted, or started as part of a skip.
    bool skipUsed = false;

    void AssignServices(IServiceLocator& serviceLocator) override;

    virtual void StartScriptStep();
    virtual void Interrupt();

    /// Finishes once a start: a second call, by any route, does nothing until the step is started again. A
    /// kind does its own part of a finish in `OnFinish`; one that overrides this instead does its part only
    /// when `BeginFinish` lets it, and then calls its base.
    virtual void Finish();

    /// Between its start and its finish.
    bool isRunning() const { return isRunning_; }
    bool isFinished() const { return finished_; }

protected:
    /// True for the first call of a finish since the start, which an override of `Finish` asks before
    /// anything else: what it does on the way may call `Finish` again.
    bool BeginFinish();

    /// The kind's part of a finish, before the clean-up and the `Finished` event. An override calls its base
    /// after its own part.
    virtual void OnFinish() {}

    /// Undoes what the step hooked, whichever way it finishes.
    virtual void CleanUp() {}

    virtual AnalyticsEvent CreateStartAnalyticsEvent(TutorialAnalyticsStepName name);
    virtual AnalyticsEvent CreateEndAnalyticsEvent(TutorialAnalyticsStepName name);

    /// Finishes after that many seconds of game time, unless the step is cleaned up first.
    void FinishAfter(float seconds);

    AnalyticsSuite* analyticsSuite() const;

private:
    Routine FinishAfterRoutine(float seconds);

    Ref<AnalyticsSuite> analyticsSuite_;
    RoutineHandle delayedFinish_;
    bool isRunning_ = false;

    // A finish has been claimed (by an override, or by this class), and this class's part of it has begun.
    bool isFinishing_ = false;
    bool isCompleting_ = false;
    bool finished_ = false;
};

/// The step that a prompt or a command under `object` belongs to: the nearest one on it or above it.
Ref<ScriptStep> FindOwningScriptStep(const SceneObject& object);
