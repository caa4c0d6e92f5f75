/*
 * Waits until the player has been idle for a while, then draws one possible placement on a
 * separate tile layer. OnUpdate drives it: a touch drops the running wait, and otherwise one
 * routine counts down and calls TryShowHint, which picks a piece and a cell and passes them to
 * ShowHint. A hint then stays until Clear hides it, called directly or through Activate or
 * Deactivate. A tutorial switches the component off, and the event for its completion switches it
 * on again.
 */
#include "gameplay/hints/GameHints.h"

#include "foundation/helpers/IListExtension.h"
#include "foundation/objects/InputUtils.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/TypeBuilder.h"
#include "host/core/Wait.h"
#include "host/graphics/tiles/TilemapRenderer.h"
#include "host/scene/SceneObject.h"
#include "player/tutorials/TutorialDescription.h"
#include "player/tutorials/TutorialManager.h"

namespace {

/// The pulse of the hint layer: down to this alpha and back, in one second each way.
constexpr float PulseAlpha = 0.1f;
constexpr float PulseSeconds = 1;

} // namespace

void GameHints::Describe(TypeBuilder<GameHints>& type) {
    type.Field("hintTilemap", &GameHints::hintTilemap)
        .Field("hintTilemapRenderer", &GameHints::hintTilemapRenderer)
        .Field("timeoutDuration", &GameHints::timeoutDuration);
}

void GameHints::OnCreate() {
    gameManager_ = object().GetComponent<GameManager>();
    if (hintTilemapRenderer) hintTilemapRenderer->SetEnabled(false);
    if (!hintTilemap) return;
    const Ref<Tilemap> layer = hintTilemap;
    fadeTweener_ = Tween::To(
                       layer, [layer] { return layer->color.a; },
                       [layer](float alpha) { layer->color.a = alpha; }, PulseAlpha, PulseSeconds)
                       .Loops(Tween::Forever, LoopKind::YoYo);
}

void GameHints::OnDestroy() {
    // The tween loops without end, so it has to be stopped by hand once the component goes.
    fadeTweener_.Kill();
    // The subscription is still open if the component is destroyed in the middle of a tutorial.
    if (tutorialManager_) tutorialManager_->CompletedTutorialEvent.Unsubscribe(this);
}

void GameHints::AssignServices(IServiceLocator& serviceLocator) {
    // The tutorial manager is optional; without one OnUpdate skips its first branch.
    tutorialManager_ = serviceLocator.GetServiceOrDefault<TutorialManager>();
}

void GameHints::Clear() {
    if (hintTilemapRenderer) hintTilemapRenderer->SetEnabled(false);
    StopIdleTimer();
}

void GameHints::Deactivate() {
    fadeTweener_.Pause();
    SetEnabled(false);
    Clear();
}

void GameHints::Activate() {
    fadeTweener_.Resume();
    SetEnabled(true);
    Clear();
}

bool GameHints::isHintShown() const {
    return hintTilemapRenderer && hintTilemapRenderer->enabled();
}

// The branches are in order of priority. A tutorial wins over a shown hint, and a shown hint wins
// over a touch, so touching the screen does not hide it.
void GameHints::OnUpdate() {
    if (tutorialManager_ && tutorialManager_->isShowingTutorial()) {
        // Subscribed before the component is disabled, because from then on the event is what
        // brings it back.
        tutorialManager_->CompletedTutorialEvent.Subscribe(this, &GameHints::OnTutorialCompleted);
        Deactivate();
    } else if (isHintShown()) {
        // It stays until the next turn clears it.
    } else if (InputUtils::IsAnyPointerDown() || InputUtils::IsAnyPointerHeld()) {
        // This runs in each frame that a pointer is down, so the wait counts from the release.
        // With a timeout of 5, a press at second 4 that is let go at second 6 moves the hint to
        // about second 11.
        StopIdleTimer();
    } else if (!idleTimer_) {
        idleTimer_ = StartRoutine(WaitAndShowHint());
    }
}

void GameHints::OnTutorialCompleted() {
    tutorialManager_->CompletedTutorialEvent.Unsubscribe(this);
    Activate();
}

Routine GameHints::WaitAndShowHint() {
    co_await Seconds(static_cast<float>(timeoutDuration));
    TryShowHint();
}

void GameHints::StopIdleTimer() {
    if (idleTimer_) idleTimer_->Stop();
    // Stopping alone is not enough: OnUpdate starts a new wait only while this is empty.
    idleTimer_.reset();
}

void GameHints::TryShowHint() {
    // A scene without a hint layer has nowhere to show one.
    if (!hintTilemap || !gameManager_ || !gameManager_->piecePalette) return;
    // A copy: showing a hint moves pieces about.
    const std::vector<Ref<PieceSpawnPoint>> points = gameManager_->piecePalette->spawnPoints;
    for (const Ref<PieceSpawnPoint>& point : points) {
        const Ref<Piece> piece = point ? point->piece() : Ref<Piece>();
        // The piece is null for an empty point, and the dereference below relies on getting no
        // cells for it.
        std::vector<Cell> cells = gameManager_->GetAllPlaceablePositions(piece);
        if (cells.empty()) continue;
        // The cell is random but the piece is not: if the first point's piece fits nowhere and the
        // other two fit, the hint is for the second point.
        IListExtension::Shuffle(cells);
        ShowHint(*piece, cells.front());
        return;
    }
}

void GameHints::ShowHint(Piece& piece, Cell cell) {
    hintTilemap->Clear();
    piece.TakeFromSpawnPoint();
    // The same placement as the search's, so that the hint lies exactly where the piece would fit.
    piece.CanBePlacedAt(cell);
    // Ghost cells can index the piece's own tile map because Ghost::Copy gives the ghost the same
    // cells. The callback returns true so that the walk goes on to the last cell.
    piece.GhostToLevelTileOperation([&](Cell ghostCell, Cell boardCell) {
        hintTilemap->SetTile(boardCell, piece.tilemap->GetTile(ghostCell));
        return true;
    });
    // Undoes TakeFromSpawnPoint and hides the ghost again, so that only the hint layer shows the
    // placement.
    piece.ReturnToSpawnPoint();
    if (hintTilemapRenderer) hintTilemapRenderer->SetEnabled(true);
    HintShown.Raise(piece, cell);
}
