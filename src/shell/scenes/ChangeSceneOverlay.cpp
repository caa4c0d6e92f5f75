#include "shell/scenes/ChangeSceneOverlay.h"

#include <utility>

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
    // The scene changes once: a second loading view would wait for a load that never comes.
    if (std::exchange(isLeaving_, true)) return;
    LoadingView::ShowFor(viewManager(), loadingViewAssetReference, scenePath);
    ContinueButtonPressedEvent.Raise();
}
