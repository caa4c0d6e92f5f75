#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/services/ServiceLocator.h"
#include "home/dialogue/DialogueService.h"
#include "home/dialogue/IDialogueView.h"
#include "host/scene/Component.h"
#include "services/analytics/AnalyticsSuite.h"
#include "shell/tags/UITagManager.h"
#include "support/HostTest.h"

class ScriptStep;

/// A step event as it reached the analytics platform.
struct SentStep {
    std::string stepName;
    std::string miscOption;
    std::optional<double> stepTime;
    std::optional<int> taps;
};

/// Stands where the dialogue's screen would: it shows nothing, and the test taps it on.
class TestDialogueView final : public Component, public IDialogueView {
public:
    bool interactable() const override { return interactable_; }
    void SetInteractable(bool interactable) override { interactable_ = interactable; }
    void SetDialogueStep(const DialogueStep& step) override;
    void Next() override {
        if (interactable_) NextEvent.Raise();
    }
    void ForceNext() override { NextEvent.Raise(); }
    void CleanUp() override { object().Destroy(); }

    /// The text ids of the lines shown, in order.
    std::vector<std::string> lines;

private:
    bool interactable_ = true;
};

/// Script steps on their own: each test spawns a script, and its steps get these services.
class ScriptTest : public HostTest {
protected:
    ScriptTest();

    /// A template written in the test, cloned with its services handed out.
    Ref<SceneObject> Script(std::string_view yaml);

    template <class T = ScriptStep>
    Ref<T> Step(const SceneObject& script, std::string_view path) const {
        const Ref<SceneObject> found =
            path.empty() ? Ref<SceneObject>(&const_cast<SceneObject&>(script)) : script.Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }

    /// The names of the steps that raise `Started` from now on, of `root` or anywhere below it.
    void Follow(const SceneObject& root);

    /// A dialogue of that many lines, the last ones listed moving a waiting step on.
    Ref<DialogueSequence> Dialogue(int lines, std::vector<int> advancing = {});

    Ref<TestDialogueView> dialogueView() const;

    std::vector<SentStep> sent;
    std::vector<std::string> started;

    Corvantine::ServiceLocator locator;
    std::unique_ptr<AnalyticsSuite> analytics;
    UITagManager tags;
    std::unique_ptr<DialogueService> dialogue;

private:
    int dialogueCount_ = 0;
};
