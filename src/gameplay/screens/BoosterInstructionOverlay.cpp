/*
 * Shows the instructions for a booster and, while enabled, draws the board at a raised sorting
 * order with the palette's pieces locked. The owner sets booster and gameManager before the
 * overlay is enabled, because OnEnable lifts the board only then. Refresh may be called again for
 * another booster without lifting anything twice. Raise records each old order in
 * rendererToDepth_, from which OnDisable puts the board back.
 */
#include "gameplay/screens/BoosterInstructionOverlay.h"

#include "foundation/localization/ui/LocalizeText.h"
#include "foundation/objects/RectTransformUtils.h"
#include "gameplay/blocks/Actor.h"
#include "gameplay/board/GameDisplay.h"
#include "gameplay/board/Level.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Drawable.h"
#include "host/graphics/tiles/TilemapRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/ui/RectTransform.h"
#include "shell/tags/UITagManager.h"

void BoosterInstructionOverlay::Describe(TypeBuilder<BoosterInstructionOverlay>& type) {
    type.Base<View>()
        .Field("spotlight", &BoosterInstructionOverlay::spotlight_)
        .Field("nameLabel", &BoosterInstructionOverlay::nameLabel_)
        .Field("instructionsLabel", &BoosterInstructionOverlay::instructionsLabel_);
}

void BoosterInstructionOverlay::AssignServices(IServiceLocator& serviceLocator) {
    View::AssignServices(serviceLocator);
    uiTagManager_ = serviceLocator.GetServiceOrDefault<UITagManager>();
}

// Without a booster the texts and the spotlight stay as they were. PlaceSpotlight reads the
// booster unchecked and relies on this test.
void BoosterInstructionOverlay::Refresh() {
    if (!booster) return;
    PlaceSpotlight();
    if (nameLabel_) nameLabel_->SetText(booster->displayName);
    if (instructionsLabel_) instructionsLabel_->SetText(booster->instructions);
}

void BoosterInstructionOverlay::OnEnable() {
    View::OnEnable();
    Refresh();
    if (!gameManager || !gameManager->level()) return;

    // Only the board comes up through the dimming; the pieces stay behind it, and out of reach.
    if (const auto display = gameManager->gameDisplay(); display && display->backgroundTilemapRenderer) {
        Raise(display->backgroundTilemapRenderer->object());
    }
    const Level& level = *gameManager->level();
    if (level.pickupTilemapRenderer) Raise(level.pickupTilemapRenderer->object());
    if (level.tilemapRenderer) Raise(level.tilemapRenderer->object());
    if (gameManager->piecePalette) {
        gameManager->piecePalette->ForAllPieces([](Piece& piece, int) { piece.allowInteraction = false; });
    }
    gameManager->ForEachActor([this](Actor& actor) { Raise(actor.object()); });
}

void BoosterInstructionOverlay::OnDisable() {
    if (!rendererToDepth_.empty()) {
        for (const auto& [renderer, order] : rendererToDepth_) {
            // A renderer may have gone while the overlay was up, so each one is tested before its
            // order is put back.
            if (renderer) renderer->SetSortingOrder(order);
        }
        if (gameManager && gameManager->piecePalette) {
            // The pieces follow the manager's present setting instead of simply being unlocked. If
            // using the booster has switched interaction off, they stay locked.
            const bool allow = gameManager->allowInteraction();
            gameManager->piecePalette->ForAllPieces(
                [allow](Piece& piece, int) { piece.allowInteraction = allow; });
        }
        rendererToDepth_.clear();
    }
    View::OnDisable();
}

// Only the first drawable found in the object is lifted, and an object without one is ignored. The
// old order is saved before the change: 5 is recorded, the renderer goes to 107, and OnDisable
// returns it to 5.
void BoosterInstructionOverlay::Raise(SceneObject& object) {
    const auto renderers = object.GetComponentsInChildren<Drawable>();
    if (renderers.empty()) return;
    const Ref<Drawable>& renderer = renderers.front();
    rendererToDepth_.emplace_back(renderer, renderer->sortingOrder());
    renderer->SetSortingOrder(renderer->sortingOrder() + SortOrderDelta);
}

void BoosterInstructionOverlay::PlaceSpotlight() {
    if (!spotlight_ || !uiTagManager_) return;
    const auto tag = uiTagManager_->FindUITag(std::string(booster->iuTagName));
    // With no tagged object to point at, the spotlight is hidden. It is shown again as soon as a
    // later booster's tag is found.
    spotlight_->object().SetActive(static_cast<bool>(tag));
    if (!tag) return;
    if (const auto target = tag->object().GetComponent<RectTransform>()) {
        spotlight_->object().transform().SetPosition(RectTransformUtils::GetWorldCenterPosition(*target));
    }
}
