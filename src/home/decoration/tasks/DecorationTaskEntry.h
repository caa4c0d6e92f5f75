#pragma once

#include <string>

#include "host/core/Event.h"
#include "host/scene/Component.h"

class Animator;
class DecorationAreaTask;
class DecorationAreaTaskDescription;
class Image;
class Label;
class LocalizeTextBase;
class UIAnalyticsEventTrigger;

/// One row of the task list: a task to buy, or a bought one that is ticked off before the player's eyes.
class DecorationTaskEntry final : public Component {
public:
    static void Describe(TypeBuilder<DecorationTaskEntry>& type);

    Event<const DecorationAreaTaskDescription&> Clicked;
    Event<DecorationTaskEntry&> CompletedAnimationStarted;
    Event<DecorationTaskEntry&> CompletedAnimationFinished;

    const Ref<DecorationAreaTask>& task() const { return task_; }

    /// The task must have a cost.
    void SetDecorationTask(Ref<DecorationAreaTask> task);

    void OnClick();
    void OnCompleteAnimationStarted() { CompletedAnimationStarted.Raise(*this); }
    void OnCompletedAnimationFinished() { CompletedAnimationFinished.Raise(*this); }

private:
    Ref<LocalizeTextBase> nameLabel_;
    Ref<Image> iconImage_;
    Ref<SceneObject> iconContainer_;
    Ref<Label> costLabel_;
    Ref<Animator> animator_;
    std::string hideAnimationParameterName_;
    Ref<UIAnalyticsEventTrigger> analyticsEventTrigger_;

    Ref<DecorationAreaTask> task_;
};
