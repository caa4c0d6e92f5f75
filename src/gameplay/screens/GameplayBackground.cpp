/*
 * Builds the player's current decoration area, has a separate camera draw it once into a texture
 * for the backdrop image, and then destroys the area. AssignServices starts the work: it finishes
 * at once when there is no area to show, or else waits for the area view's own Ready event, which
 * leads to OnAreaReady and TakeSnapshot. Both ways end in MarkReady, so whoever waits for the
 * background hears from it with or without a picture.
 */
#include "gameplay/screens/GameplayBackground.h"

#include "foundation/objects/GameObjectUtils.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Camera.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/canvas/Image.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/progress/DecorationAreaGroupItem.h"
#include "player/progress/DecorationDescriptions.h"
#include "player/views/DecorationAreaView.h"

void GameplayBackground::Describe(TypeBuilder<GameplayBackground>& type) {
    type.Field("backgroundImage", &GameplayBackground::backgroundImage_)
        .Field("backgroundCamera", &GameplayBackground::backgroundCamera_);
}

void GameplayBackground::OnCreate() {
    // It draws once, on request, and never to the screen.
    if (backgroundCamera_) backgroundCamera_->SetEnabled(false);
}

void GameplayBackground::AssignServices(IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    const Ref<LocalUser> user = serviceLocator.GetService<IAccountManager>()->localUser();
    const auto group = user ? user->FindItem<DecorationAreaGroupItem>() : nullptr;
    areaItem_ = group ? group->GetActiveOrLastArea() : nullptr;
    if (!areaItem_ || !areaItem_->itemDescription().areaPrefab.isValid()) {
        // Nothing restored yet: the scene's own backdrop is the whole picture.
        MarkReady();
        return;
    }
    areaView_ = ServiceLocatorExtensions::Instantiate<DecorationAreaView>(
        serviceLocator, areaItem_->itemDescription().areaPrefab);
    if (!areaView_) {
        Log::Error("[GameplayBackground.AssignServices] The template of area {} has no DecorationAreaView.",
                   areaItem_->itemDescription().Id());
        MarkReady();
        return;
    }
    // Out of the main camera's sight from the start; only the still is shown.
    GameObjectExtensions::SetLayerRecursively(areaView_->object(), SnapshotLayer);
    // Subscribed before the area is set, so that a Ready raised from inside SetArea is not missed.
    areaView_->Ready.Subscribe(this, &GameplayBackground::OnAreaReady);
    areaView_->SetArea(areaItem_);
}

void GameplayBackground::OnDestroy() {
    backgroundTexture_.reset();
    // After a finished snapshot this is already null. It matters when the scene closes while the
    // area is still being built.
    if (areaView_) areaView_->object().Destroy();
}

void GameplayBackground::OnAreaReady() {
    areaView_->Ready.Unsubscribe(this);
    Log::Guarded("GameplayBackground.OnAreaReady", [this] { TakeSnapshot(); });
    // The still stays; the area it was taken of goes, whatever happened.
    if (areaView_) areaView_->object().Destroy();
    areaView_ = nullptr;
    MarkReady();
}

void GameplayBackground::TakeSnapshot() {
    if (!backgroundCamera_ || !backgroundImage_) return;
    // The area's canvas has to draw through the snapshot camera, or its contents would be missing
    // from the picture.
    if (const Ref<Canvas> canvas = areaView_->object().GetComponentInParents<Canvas>()) {
        canvas->SetCamera(backgroundCamera_);
    }
    // The layer was first set before the area was filled. Objects added since then need it too, as
    // the snapshot camera looks for them there.
    GameObjectExtensions::SetLayerRecursively(areaView_->object(), SnapshotLayer);
    backgroundTexture_ = backgroundCamera_->RenderToTexture();
    backgroundImage_->texture = backgroundTexture_;
}

void GameplayBackground::MarkReady() {
    // The flag goes up before the event, so a listener that asks isReady gets true, and a second
    // call raises nothing.
    if (isReady_) return;
    isReady_ = true;
    Ready.Raise();
}
