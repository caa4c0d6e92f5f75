/*
 * Brings a scene up in two steps: AssignServices stores the locator and passes it to the listed
 * consumers, then Start clears away loading views and shows the starting view. The order matters,
 * since Start already reads the view manager that AssignServices fetched.
 */
#include "shell/scenes/SceneController.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "shell/scenes/LoadingView.h"
#include "shell/views/ViewManager.h"

namespace {

/// In seconds: long enough to cover the new scene's first frames.
constexpr float LoadingViewLinger = 0.2f;

} // namespace

void SceneController::Describe(TypeBuilder<SceneController>& type) {
    type.Field("serviceConsumers", &SceneController::serviceConsumers_)
        .Field("startingView", &SceneController::startingView_);
}

void SceneController::AssignServices(IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    viewManager_ = serviceLocator.GetService<ViewManager>();
    viewManager_->sceneController = this;
    for (const Ref<SceneObject>& object : serviceConsumers_) {
        for (const Ref<IServiceConsumer>& consumer : object->GetComponents<IServiceConsumer>()) {
            // The controller is a consumer itself, so if its own object were listed, this call
            // would recurse without end.
            if (consumer.get() != this) consumer->AssignServices(serviceLocator);
        }
    }
}

ViewManager& SceneController::viewManager() const {
    return *viewManager_;
}

Routine SceneController::Start() {
    // With no loading view open there is no wait, and the starting view is shown straight away.
    if (!OpenLoadingViews().empty()) {
        co_await Seconds(LoadingViewLinger);
        // Whichever came on the way here: the first may be an earlier one that is still fading out.
        for (const Ref<LoadingView>& loading : OpenLoadingViews()) loading->Close();
    }
    OnStartComplete();
}

std::vector<Ref<LoadingView>> SceneController::OpenLoadingViews() const {
    // A list of its own lets Start close the views while walking it, whatever closing does to
    // allViews.
    std::vector<Ref<LoadingView>> open;
    for (const Ref<View>& view : viewManager_->allViews) {
        if (const Ref<LoadingView> loading = view.As<LoadingView>(); loading && !loading->IsClosing())
            open.push_back(loading);
    }
    return open;
}

void SceneController::OnStartComplete() {
    viewManager_->Show(startingView_, [this](View& view) { HandleStartingViewSetup(view); });
    StartComplete.Raise();
}
