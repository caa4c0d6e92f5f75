/*
 * Brings an area's task components into the looks of their tasks, and changes one when its task is
 * bought. `SetArea` starts a routine that matches components to tasks by id, repairs a completed
 * task that has no look yet, and initializes the components one after another before it raises
 * `Ready`. `UpdateTask` sets the first look through a command and lets the component play the
 * change; the component's completion event then ends the busy state and tells the listeners.
 */
#include "player/views/DecorationAreaView.h"

#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Camera.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"
#include "player/validation/DecorationCommands.h"
#include "player/validation/IValidationService.h"
#include "player/views/DecorationTaskComponent.h"

namespace {

/// Buying a task and choosing its look are two saves, and the game can be killed between them.
bool WasLeftWithoutLook(const DecorationAreaTask& task) {
    // A task that offers no looks does not count, as there is none to give it.
    return task.isComplete && !task.customizationId && !task.description().completeCustomizations.empty();
}

} // namespace

void DecorationAreaView::Describe(TypeBuilder<DecorationAreaView>& type) {
    type.Field("taskComponents", &DecorationAreaView::taskComponents_);
}

void DecorationAreaView::AssignServices(IServiceLocator& serviceLocator) {
    setCustomizationCommand_ =
        serviceLocator.GetService<IValidationService>()->GetCommand<SetTaskCustomizationValidationCommand>();
}

void DecorationAreaView::SetArea(std::shared_ptr<DecorationAreaItem> area) {
    area_ = std::move(area);
    StartRoutine(SetUpTasks());
}

void DecorationAreaView::UpdateTask(const DecorationAreaTask& task) {
    const Ref<DecorationTaskComponent> component = FindTaskComponent(task.id());
    // The component is looked up first, so a task without a visual here does not get a look set on
    // its record.
    if (!component || !TrySetFirstCustomization(task)) {
        Log::Error("[DecorationAreaView.UpdateTask] Task {} keeps its look: {}.", task.id(),
                   component ? "the new one could not be set" : "the area has no visual for it");
        TaskCustomizationChanged.Raise();
        return;
    }
    // The flag and the subscription come before the refresh, which may complete before it returns.
    // Set afterwards, the flag would stay on and the event would be missed.
    settingCustomization_ = true;
    component->RefreshCustomizationCompleted.Subscribe(this,
                                                       &DecorationAreaView::OnRefreshCustomizationCompleted);
    component->RefreshCustomization(true);
}

void DecorationAreaView::SetSortingOrder(int sortingOrder) {
    // Drawables keep their distance from the canvas: with the canvas at 10 and a new order of 50,
    // one at 13 moves by 40 to 53. Inactive ones move too, so they are in place when they are
    // switched on.
    const int shift = sortingOrder - object().GetComponent<Canvas>()->sortingOrder();
    for (const Ref<Drawable>& drawable : object().GetComponentsInChildren<Drawable>(Inactive::Include)) {
        drawable->SetSortingOrder(drawable->sortingOrder() + shift);
    }
}

void DecorationAreaView::OnCreate() {
    // A template cannot name the scene's camera.
    const Ref<Canvas> canvas = object().GetComponent<Canvas>();
    if (canvas && !canvas->camera()) canvas->SetCamera(Camera::Main());
}

Routine DecorationAreaView::SetUpTasks() {
    for (const Ref<DecorationTaskComponent>& component : taskComponents_) {
        const Ref<DecorationAreaTask> task = area_->FindTaskById(component->taskId());
        if (!task) continue;
        // Must precede `Initialize`, which picks the look by the task's customization id.
        if (WasLeftWithoutLook(*task)) TrySetFirstCustomization(*task);
        const RoutineHandle initialization = component->Initialize(task);
        // One component at a time. A look that fails to load also ends its routine, so it does not
        // hold back `Ready`.
        co_await initialization;
    }
    // Set before the event, so that a handler already sees `isReady()` as true.
    isReady_ = true;
    Ready.Raise();
}

bool DecorationAreaView::TrySetFirstCustomization(const DecorationAreaTask& task) {
    const auto& looks = task.description().completeCustomizations;
    bool isSet = false;
    // The callback runs before `Run` returns, so the local can be captured by reference. A refusal
    // leaves it false.
    setCustomizationCommand_->Run(task.description(), looks.empty() ? nullptr : looks.front(),
                                  [&] { isSet = true; });
    return isSet;
}

Ref<DecorationTaskComponent> DecorationAreaView::FindTaskComponent(int taskId) const {
    for (const Ref<DecorationTaskComponent>& component : taskComponents_) {
        if (component->taskId() == taskId) return component;
    }
    return {};
}

void DecorationAreaView::OnRefreshCustomizationCompleted(DecorationTaskComponent& component) {
    // `UpdateTask` subscribes anew each time, so the subscription ends with the change it was made
    // for.
    component.RefreshCustomizationCompleted.Unsubscribe(this);
    settingCustomization_ = false;
    TaskCustomizationChanged.Raise();
}
