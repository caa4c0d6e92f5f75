/*
 * Turns the showing of a view into a scene load: ShowFor fills in the path, and OnShow queues a
 * LoadSceneGameAction for it. AssignServices must have fetched the queue before OnShow uses it.
 */
#include "shell/scenes/LoadingView.h"

#include "foundation/actions/IGameActionQueue.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "shell/scenes/LoadSceneGameAction.h"
#include "shell/views/ViewManager.h"

void LoadingView::Describe(TypeBuilder<LoadingView>& type) {
    type.Base<View>().Field("scenePath", &LoadingView::scenePath);
}

Ref<LoadingView> LoadingView::ShowFor(ViewManager& viewManager, const AssetReference<Template>& viewTemplate,
                                      std::string_view scenePath) {
    // The path goes in through the setup callback because OnShow reads it.
    return viewManager.Show<LoadingView>(viewTemplate,
                                         [&](LoadingView& view) { view.scenePath = scenePath; });
}

void LoadingView::AssignServices(IServiceLocator& serviceLocator) {
    View::AssignServices(serviceLocator);
    gameActionQueue_ = serviceLocator.GetService<IGameActionQueue>();
}

void LoadingView::OnCreate() {
    View::OnCreate();
    // The view has to outlive the scene it was shown in, so that the next scene's controller can
    // still find and close it.
    object().KeepAcrossScenes();
}

void LoadingView::OnShow() {
    View::OnShow();
    gameActionQueue_->EnqueueGameAction(std::make_shared<LoadSceneGameAction>(scenePath));
}
