/*
 * Shared base that fetches the level controller and decides which overlay a play button opens.
 * `levelController_` is filled in `AssignServices`, so neither `levelController()` nor
 * `OfferNextLevel` may be used before that.
 */
#include "home/screen/PlayOfferingView.h"

#include "gameplay/flow/LevelController.h"
#include "gameplay/screens/BlockBoosterOverlay.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "shell/views/ViewManager.h"

void PlayOfferingView::Describe(TypeBuilder<PlayOfferingView>& type) {
    type.Base<View>()
        .Field("blockBoosterOverlayAssetReference", &PlayOfferingView::blockBoosterOverlayAssetReference_)
        .Field("moreLevelsOverlayReference", &PlayOfferingView::moreLevelsOverlayReference_);
}

void PlayOfferingView::AssignServices(IServiceLocator& serviceLocator) {
    View::AssignServices(serviceLocator);
    levelController_ = serviceLocator.GetService<LevelController>();
}

void PlayOfferingView::OfferNextLevel() {
    // The level itself is not needed here, only whether there is one: null leads to the overlay
    // for more levels.
    if (levelController_->GetLevel()) {
        viewManager().Show<BlockBoosterOverlay>(
            blockBoosterOverlayAssetReference_,
            [](BlockBoosterOverlay& overlay) { overlay.mode = BlockBoosterOverlayMode::NewLevel; });
    } else {
        viewManager().Show(moreLevelsOverlayReference_);
    }
}
