#pragma once

#include <optional>

#include "host/scene/Component.h"
#include "player/rewards/Reward.h"
#include "player/tutorials/ITutorialScript.h"

class GroupScriptStep;
class ScriptStep;
class TutorialDescription;
class TutorialManager;

/// Runs one tutorial's script: the component on the root of its object, which lives from the tutorial's start
/// to its completion. When the root group finishes, skipped or not, the tutorial is completed and the object
/// goes.
///
/// An object that goes before that, with its scene say, ends the tutorial uncompleted, so that it can start
/// again from its beginning.
class TutorialScriptManager final : public Component, public ITutorialScript {
public:
    static void Describe(TypeBuilder<TutorialScriptManager>& type);

    // Set by the description that makes the object.
    Ref<TutorialManager> tutorialManager;
    Ref<const TutorialDescription> tutorial;

    Ref<GroupScriptStep> groupScriptStep;

    /// Up while the latest step to start asks that nothing else be touched.
    Ref<SceneObject> inputBlockingLayer;

    /// Skips to the end of the script, which completes the tutorial. A template may bind it to a control.
    void CompleteTutorial();
    void Interrupt() override { CompleteTutorial(); }

    bool isCompleted() const { return isCompleted_; }

    void Check() const override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnStepStarted(ScriptStep& step);
    void OnFinished();
    void OnCompleted(const std::optional<Rewards>& rewards);
    void EndAnalytics();

    bool isStarted_ = false;
    bool isCompleted_ = false;
};
