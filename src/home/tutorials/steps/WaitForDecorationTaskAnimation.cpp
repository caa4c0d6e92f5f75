/*
 * Waits for a task customization change on the home screen's area view, then finishes. A ready
 * area is hooked at once, while one that is not ready is awaited by a routine that hooks it later;
 * CleanUp undoes either.
 */
#include "home/tutorials/steps/WaitForDecorationTaskAnimation.h"

#include "home/screen/HomeScreen.h"
#include "host/core/Log.h"
#include "host/core/Routine.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "player/views/DecorationAreaView.h"
#include "shell/views/ViewManager.h"

void WaitForDecorationTaskAnimation::Describe(TypeBuilder<WaitForDecorationTaskAnimation>& type) {
    type.Base<CommandScriptStep>();
}

void WaitForDecorationTaskAnimation::AssignServices(IServiceLocator& serviceLocator) {
    CommandScriptStep::AssignServices(serviceLocator);
    viewManager_ = serviceLocator.GetService<ViewManager>();
}

void WaitForDecorationTaskAnimation::StartScriptStep() {
    const Ref<HomeScreen> home = viewManager_->FindView<HomeScreen>(false);
    // Hooking comes before the base start, so a change set off during that start is already being
    // watched.
    if (home && home->isAreaReady()) {
        Hook();
    } else if (home) {
        waitingForArea_ = StartRoutine(HookWhenAreaIsReady());
    }
    CommandScriptStep::StartScriptStep();
    // The missing screen is handled only after the base start, because Finish does nothing on a
    // step that is not running.
    if (isRunning() && !home) {
        Log::Error("[WaitForDecorationTaskAnimation.StartScriptStep] {}: there is no home screen to watch",
                   object().path());
        Finish();
    }
}

Routine WaitForDecorationTaskAnimation::HookWhenAreaIsReady() {
    const Ref<HomeScreen> home = viewManager_->FindView<HomeScreen>(false);
    co_await Until([&home] { return !home || home->isAreaReady(); });
    if (home) Hook();
}

void WaitForDecorationTaskAnimation::Hook() {
    const Ref<HomeScreen> home = viewManager_->FindView<HomeScreen>(false);
    areaView_ = home ? home->areaView() : nullptr;
    if (areaView_) {
        areaView_->TaskCustomizationChanged.Subscribe(
            this, &WaitForDecorationTaskAnimation::OnTaskCustomizationChanged);
    }
}

void WaitForDecorationTaskAnimation::OnTaskCustomizationChanged() {
    Finish();
}

void WaitForDecorationTaskAnimation::CleanUp() {
    // Stopped so that an area that becomes ready late does not hook a finished step.
    waitingForArea_.Stop();
    if (areaView_) areaView_->TaskCustomizationChanged.Unsubscribe(this);
    areaView_ = {};
}
