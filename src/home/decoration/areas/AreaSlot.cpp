/*
 * Keeps at most one area, loading or shown, and lets go of the old one before a new load starts.
 */
#include "home/decoration/areas/AreaSlot.h"

#include "home/decoration/areas/AreaLoadingView.h"
#include "host/scene/SceneObject.h"
#include "player/progress/DecorationDescriptions.h"
#include "player/views/DecorationAreaView.h"
#include "shell/views/ViewManager.h"

void AreaSlot::Load(ViewManager& viewManager, const AssetReference<Template>& loadingViewReference,
                    const DecorationAreaItemDescription& area, std::function<void()> onLoaded) {
    Clear();
    viewManager.Show<AreaLoadingView>(loadingViewReference, [&](AreaLoadingView& view) {
        // Set during set-up, because Complete may come before Show returns and its handler has to
        // be the last to write this.
        loadingView_ = &view;
        view.areaItemDescription = &area;
        view.Complete.Subscribe(this, [this, onLoaded](AreaLoadingView& loaded) {
            loadingView_ = nullptr;
            areaView_ = loaded.areaView();
            // Called last, so the callback finds areaView filled and isLoading false.
            onLoaded();
        });
    });
}

void AreaSlot::Clear() {
    if (const Ref<AreaLoadingView> loading = std::exchange(loadingView_, nullptr)) loading->CancelLoading();
    if (const Ref<DecorationAreaView> shown = std::exchange(areaView_, nullptr)) shown->object().Destroy();
}
