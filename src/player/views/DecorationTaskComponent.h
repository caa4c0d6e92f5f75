#pragma once

#include "host/core/BoundEvent.h"
#include "host/scene/Component.h"

class DecorationAreaTask;
class DecorationCustomizationDescription;

/// On the root of a look that has something to do when it is revealed.
class DecorationCustomizationComponent final : public Component {
public:
    static void Describe(TypeBuilder<DecorationCustomizationComponent>& type);

    void StartCustomization() { customizationStartedEvent_.Raise(); }

private:
    BoundEvent<> customizationStartedEvent_;
};

/// The part of an area's picture that one task changes. A new look is made under `newStateContainer`, and
/// replaces the one under `stateContainer` once the change has played.
class DecorationTaskComponent final : public Component {
public:
    static void Describe(TypeBuilder<DecorationTaskComponent>& type);

    Event<DecorationTaskComponent&> RefreshCustomizationCompleted;

    int taskId() const { return taskId_; }
    const Ref<SceneObject>& stateInstance() const { return stateInstance_; }

    RoutineHandle Initialize(Ref<DecorationAreaTask> task);

    /// With `runAnimation`, the template's animation must end by calling `OnAnimationComplete`. A look that
    /// cannot be loaded is logged, and the refresh completes with the old one.
    RoutineHandle RefreshCustomization(bool runAnimation);
    void OnAnimationComplete();

    void Check() const override;

private:
    /// Empty when the task is to show nothing.
    Ref<DecorationCustomizationDescription> CurrentCustomization() const;
    Routine Refresh(bool runAnimation);
    void StartCustomizationAnimation();

    int taskId_ = 0;
    Ref<SceneObject> stateContainer_;
    Ref<SceneObject> newStateContainer_;
    BoundEvent<> refreshCustomizationEvent_;

    Ref<DecorationAreaTask> task_;
    Ref<SceneObject> stateInstance_;
    Ref<SceneObject> newStateInstance_;
};
