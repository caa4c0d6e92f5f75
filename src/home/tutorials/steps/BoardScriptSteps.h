#pragma once

#include "home/tutorials/steps/CommandScriptStep.h"
#include "host/core/Math.h"

class Camera;
class GameTutorialHelper;
class Piece;
class RectTransform;
class TrackedUITag;
class UITagPathBase;

/// Shows the hand dragging a palette piece onto a cell, and waits until the player drops that piece on the
/// board. A drop where it does not fit shows the hand again. The piece is lifted above the tutorial's screen
/// while the step runs.
class DragPieceToGridScriptStep final : public CommandScriptStep {
public:
    static void Describe(TypeBuilder<DragPieceToGridScriptStep>& type);

    /// Lifts the piece and its ghost above the dim, the highlighted cells and the dialogue.
    static constexpr int SORT_ORDER_DELTA = 122;

    /// Where the hand's path ends: it is put over the cell.
    Ref<TrackedUITag> dragTarget;

    /// From the piece to `dragTarget`; the step sets its start, and runs it.
    Ref<UITagPathBase> dragAnimationPath;

    /// Of the piece's lower-left cell.
    Cell dragTargetTilePosition{0, 0};
    int pieceIndex = 0;

    void StartScriptStep() override;

    void Check() const override;

private:
    void OnCreate() override;
    void CleanUp() override;

    void ShowDragAnimation();
    void HideDragAnimation();
    void PlaceDragTarget();
    void OnPlaced();

    Ref<Camera> mainCamera_;
    Ref<RectTransform> dragTargetRect_;
    Ref<GameTutorialHelper> helper_;
    Ref<Piece> piece_;
    bool isLifted_ = false;
};

/// Waits, with the board's booster armed, for a prompt or a skip; then fires the booster at the pointer.
class WaitForBoosterScriptStep final : public CommandScriptStep {
public:
    void StartScriptStep() override;
    void Finish() override;

private:
    void OnCreate() override;

    Ref<GameTutorialHelper> helper_;
    bool isUsingBooster_ = false;
};
