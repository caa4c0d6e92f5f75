#include "shell/scenes/ChangeSceneOverlay.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "shell/scenes/LoadingView.h"

void ChangeSceneOverlay::Describe(TypeBuilder<ChangeSceneOverlay>& type) {
    type.Base<View>()
        .Field("loadingViewAssetReference", &ChangeSceneOverlay::loadingViewAssetReference)
        .Field("scenePath", &ChangeSceneOverlay::scenePath)
        .Operation("OnContinueButtonPressed", &ChangeSceneOverlay::OnContinueButtonPressed);
}

void ChangeSceneOverlay::OnContinueButtonPressed() {
    LoadingView::ShowFor(viewManager(), loadingViewAssetReference, scenePath);
    ContinueButtonPressedEvent.Raise();
}
