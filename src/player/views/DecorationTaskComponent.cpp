/*
 * Swaps the look of one task in two stages. `Refresh` instantiates the current look under
 * `newStateContainer_`, and `OnAnimationComplete` clears `stateContainer_` and moves the new
 * instance there. Without animation the second stage follows directly; with it, the swap waits
 * until the template calls the registered operation. `Initialize` must come before any refresh,
 * because the look is chosen from the task it stores.
 */
#include "player/views/DecorationTaskComponent.h"

#include "host/assets/AssetLibrary.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "player/progress/DecorationAreaItem.h"

void DecorationCustomizationComponent::Describe(TypeBuilder<DecorationCustomizationComponent>& type) {
    using Self = DecorationCustomizationComponent;
    type.Field("customizationStartedEvent", &Self::customizationStartedEvent_)
        .Operation("StartCustomization", &Self::StartCustomization);
}

void DecorationTaskComponent::Describe(TypeBuilder<DecorationTaskComponent>& type) {
    using Self = DecorationTaskComponent;
    type.Field("taskId", &Self::taskId_)
        .Field("stateContainer", &Self::stateContainer_)
        .Field("newStateContainer", &Self::newStateContainer_)
        .Field("refreshCustomizationEvent", &Self::refreshCustomizationEvent_)
        .Operation("OnAnimationComplete", &Self::OnAnimationComplete);
}

RoutineHandle DecorationTaskComponent::Initialize(Ref<DecorationAreaTask> task) {
    task_ = task;
    return RefreshCustomization(false);
}

RoutineHandle DecorationTaskComponent::RefreshCustomization(bool runAnimation) {
    return StartRoutine(Refresh(runAnimation));
}

void DecorationTaskComponent::OnAnimationComplete() {
    // Clears everything under the container, not just `stateInstance_`.
    for (SceneObject* const child : stateContainer_->children()) child->Destroy();
    // Emptying `newStateInstance_` matters: the next `Refresh` destroys whatever it still holds,
    // which would be the look now on display.
    stateInstance_ = std::exchange(newStateInstance_, nullptr);
    if (stateInstance_) stateInstance_->SetParent(stateContainer_, Keep::WorldPlacement);
    RefreshCustomizationCompleted.Raise(*this);
}

void DecorationTaskComponent::Check() const {
    if (!stateContainer_ || !newStateContainer_) {
        throw ArgumentException("a task needs both a stateContainer and a newStateContainer");
    }
}

// An unfinished task has its default look. A finished one has the look whose id matches its
// customization id, and none if no id matches.
Ref<DecorationCustomizationDescription> DecorationTaskComponent::CurrentCustomization() const {
    if (!task_->isComplete) return task_->description().defaultCustomization;
    for (const auto& customization : task_->description().completeCustomizations) {
        if (customization->Id() == task_->customizationId) return customization;
    }
    return {};
}

Routine DecorationTaskComponent::Refresh(bool runAnimation) {
    // Left over from a change that was cut short.
    if (const Ref<SceneObject> unfinished = std::exchange(newStateInstance_, nullptr)) unfinished->Destroy();

    // With no look to load, `newStateInstance_` stays null and the steps below still run, so the
    // old look is removed and nothing takes its place.
    if (const Ref<DecorationCustomizationDescription> look = CurrentCustomization()) {
        const auto load = AssetLibrary::Get().Instantiate(look->prefab.path(), newStateContainer_);
        co_await load;
        if (load.failure()) {
            Log::Failure("DecorationTaskComponent.RefreshCustomization", load.failure());
            // Raised on failure too, since `DecorationAreaView` waits for it to end its busy
            // state. The old look stays, because the swap is not reached.
            RefreshCustomizationCompleted.Raise(*this);
            co_return;
        }
        newStateInstance_ = load.result();
    }

    if (runAnimation) {
        StartCustomizationAnimation();
    } else {
        OnAnimationComplete();
    }
}

void DecorationTaskComponent::StartCustomizationAnimation() {
    if (newStateInstance_) {
        if (const auto look = newStateInstance_->GetComponent<DecorationCustomizationComponent>()) {
            look->StartCustomization();
        }
    }
    // Raised whether or not there is a new look or a component on it: the swap depends on the
    // animation ending in `OnAnimationComplete`.
    refreshCustomizationEvent_.Raise();
}
