/*
 * Sends the player to another scene from a tutorial script by handing the scene name and the
 * loading view's template to LoadingView.
 */
#include "home/tutorials/commands/ViewStepCommands.h"

#include "home/decoration/tasks/DecorationTasksView.h"
#include "shell/scenes/LoadingView.h"

void ChangeSceneStepCommand::Describe(TypeBuilder<ChangeSceneStepCommand>& type) {
    type.Base<StepCommand>()
        .Field("sceneName", &ChangeSceneStepCommand::sceneName)
        .Field("loadingViewAssetReference", &ChangeSceneStepCommand::loadingViewAssetReference);
}

void ChangeSceneStepCommand::AssignServices(IServiceLocator& serviceLocator) {
    viewManager_ = serviceLocator.GetService<ViewManager>();
}

// Needs AssignServices to have run first, as the view manager is dereferenced without a check.
void ChangeSceneStepCommand::Run() {
    LoadingView::ShowFor(*viewManager_, loadingViewAssetReference, sceneName);
}
