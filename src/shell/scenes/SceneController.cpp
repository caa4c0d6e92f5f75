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
            if (consumer.get() != this) consumer->AssignServices(serviceLocator);
        }
    }
}

ViewManager& SceneController::viewManager() const {
    return *viewManager_;
}

Routine SceneController::Start() {
    if (const Ref<LoadingView> loading = viewManager_->FindView<LoadingView>(false)) {
        co_await Seconds(LoadingViewLinger);
        if (loading) loading->Close();
    }
    OnStartComplete();
}

void SceneController::OnStartComplete() {
    viewManager_->Show(startingView_, [this](View& view) { HandleStartingViewSetup(view); });
    StartComplete.Raise();
}
