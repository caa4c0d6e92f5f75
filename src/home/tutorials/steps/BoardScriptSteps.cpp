/*
 * Runs the tutorial steps that wait for something on the board. The drag step lifts a palette
 * piece, plays a hand animation towards a cell and follows the piece's events until it is placed;
 * its clean-up undoes the lift and the subscriptions. The booster step waits like a plain command
 * step, but uses the booster just before it finishes. Both find the level helper in OnCreate and
 * cope with its absence by logging.
 */
#include "home/tutorials/steps/BoardScriptSteps.h"

#include "foundation/objects/RectTransformUtils.h"
#include "gameplay/pieces/Piece.h"
#include "home/tutorials/GameTutorialHelper.h"
#include "host/core/DataNode.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Camera.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "host/ui/RectTransform.h"
#include "host/ui/canvas/Canvas.h"
#include "shell/tags/TrackedUITag.h"
#include "shell/widgets/UITagPath.h"

void DragPieceToGridScriptStep::Describe(TypeBuilder<DragPieceToGridScriptStep>& type) {
    type.Base<CommandScriptStep>()
        .Field("dragTarget", &DragPieceToGridScriptStep::dragTarget)
        .Field("dragAnimationPath", &DragPieceToGridScriptStep::dragAnimationPath)
        .Field("dragTargetTilePosition", &DragPieceToGridScriptStep::dragTargetTilePosition)
        .Field("pieceIndex", &DragPieceToGridScriptStep::pieceIndex);
}

void DragPieceToGridScriptStep::Check() const {
    CommandScriptStep::Check();
    if (!dragTarget || !dragAnimationPath)
        throw ContentException("DragPieceToGridScriptStep needs a dragTarget and a dragAnimationPath");
    // OnCreate takes this component from the target, and PlaceDragTarget moves the hand's goal
    // through it.
    if (!dragTarget->object().GetComponent<RectTransform>())
        throw ContentException("the dragTarget of DragPieceToGridScriptStep needs a RectTransform");
}

void DragPieceToGridScriptStep::OnCreate() {
    mainCamera_ = Camera::Main();
    dragTargetRect_ = dragTarget ? dragTarget->object().GetComponent<RectTransform>() : nullptr;
    helper_ = World::Get().Find<GameTutorialHelper>();
}

void DragPieceToGridScriptStep::StartScriptStep() {
    CommandScriptStep::StartScriptStep();
    // With autoComplete set, the base start has already finished the step; lifting and subscribing
    // now would leave things behind.
    if (!isRunning()) return;
    piece_ = helper_ ? helper_->GetPiece(pieceIndex) : nullptr;
    if (!piece_) {
        // A mistake of the script, or a level that has moved on: the player must not be left waiting.
        Log::Error("[DragPieceToGridScriptStep.StartScriptStep] {}: there is no piece in slot {} to drag",
                   object().path(), pieceIndex);
        Finish();
        return;
    }
    // The change is relative, so CleanUp can undo it with the negative amount: a piece at order 10
    // goes to 132 and back to 10. The ghost, if there is one, moves along with its piece.
    piece_->ChangeSortingOrderBy(SORT_ORDER_DELTA);
    if (piece_->ghost()) piece_->ghost()->ChangeSortingOrderBy(SORT_ORDER_DELTA);
    isLifted_ = true;

    // Picking the piece up hides the hand, a blocked drop brings it back, and a placed piece ends
    // the step. CleanUp has to drop these same three subscriptions.
    piece_->Picked.Subscribe(this, &DragPieceToGridScriptStep::HideDragAnimation);
    piece_->Blocked.Subscribe(this, &DragPieceToGridScriptStep::ShowDragAnimation);
    piece_->Placed.Subscribe(this, &DragPieceToGridScriptStep::OnPlaced);

    // The goal and the start of the path are both set before the animation runs along it.
    PlaceDragTarget();
    if (dragAnimationPath) dragAnimationPath->startTransform = piece_->fxContainer();
    ShowDragAnimation();
}

void DragPieceToGridScriptStep::CleanUp() {
    if (piece_) {
        piece_->Picked.Unsubscribe(this);
        piece_->Blocked.Unsubscribe(this);
        piece_->Placed.Unsubscribe(this);
        // A piece that a skip leaves on the palette goes back among the others.
        if (std::exchange(isLifted_, false)) {
            piece_->ChangeSortingOrderBy(-SORT_ORDER_DELTA);
            if (piece_->ghost()) piece_->ghost()->ChangeSortingOrderBy(-SORT_ORDER_DELTA);
        }
    }
    // Reached even when there was no piece, so a later start begins with clean state and the hand
    // is hidden in any case.
    piece_ = nullptr;
    isLifted_ = false;
    HideDragAnimation();
}

void DragPieceToGridScriptStep::ShowDragAnimation() {
    if (!dragAnimationPath) return;
    // Activated before the run, because HideDragAnimation switches the same object off.
    dragAnimationPath->targetTransform->object().SetActive(true);
    dragAnimationPath->Run();
}

void DragPieceToGridScriptStep::HideDragAnimation() {
    if (dragAnimationPath && dragAnimationPath->targetTransform)
        dragAnimationPath->targetTransform->object().SetActive(false);
}

void DragPieceToGridScriptStep::PlaceDragTarget() {
    // If something needed is missing, the target stays where it was, and the step still waits for
    // the piece.
    if (!dragTargetRect_ || !mainCamera_ || !helper_ || !dragAnimationPath) return;
    // The path's own canvas comes first, the root canvas above it second. The position has to be
    // worked out in the canvas that the hand is drawn in.
    const Ref<Canvas> canvas =
        dragAnimationPath->canvas ? dragAnimationPath->canvas : Canvas::RootOf(dragAnimationPath->object());
    if (!canvas) return;
    const Vec2 viewport = mainCamera_->WorldToViewport(helper_->GetWorldTilePosition(dragTargetTilePosition));
    dragTargetRect_->SetAnchoredPosition(CanvasExtensions::ViewportToCanvasPosition(*canvas, viewport));
}

void DragPieceToGridScriptStep::OnPlaced() {
    // Placed is the end of the piece: nothing is left to lower again.
    isLifted_ = false;
    Finish();
}

void WaitForBoosterScriptStep::OnCreate() {
    helper_ = World::Get().Find<GameTutorialHelper>();
}

void WaitForBoosterScriptStep::StartScriptStep() {
    // Reset before the base start, not after it: with autoComplete, that call already goes through
    // Finish below, which needs the flag cleared.
    isUsingBooster_ = false;
    CommandScriptStep::StartScriptStep();
}

void WaitForBoosterScriptStep::Finish() {
    // The flag is set before UseBooster is called, so if using the booster leads back into Finish,
    // it is not fired a second time. A step that is not running fires nothing.
    if (isRunning() && !std::exchange(isUsingBooster_, true)) {
        if (helper_) {
            helper_->UseBooster();
        } else {
            Log::Error("[WaitForBoosterScriptStep.Finish] {}: there is no level to use a booster in",
                       object().path());
        }
    }
    // Reached with or without a level, so a missing helper does not leave the step hanging.
    CommandScriptStep::Finish();
}
