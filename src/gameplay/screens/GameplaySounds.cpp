/*
 * Plays one-shot clips in answer to the events of the game manager, its palette and its hints.
 * OnStart makes the board-wide subscriptions, and OnPieceCreated adds those of each new piece, so
 * a piece made before OnStart has no pick-up or blocked sound.
 */
#include "gameplay/screens/GameplaySounds.h"

#include "gameplay/hints/GameHints.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/FrameTime.h"
#include "host/core/TypeBuilder.h"
#include "shell/audio/AudioPlayer.h"

namespace {

void Play(const Ref<AudioPlayer>& player) {
    if (player) player->PlayOneShot();
}

} // namespace

void GameplaySounds::Describe(TypeBuilder<GameplaySounds>& type) {
    type.Field("gameManager", &GameplaySounds::gameManager)
        .Field("pickUp", &GameplaySounds::pickUp)
        .Field("drop", &GameplaySounds::drop)
        .Field("wrongDrop", &GameplaySounds::wrongDrop)
        .Field("deal", &GameplaySounds::deal)
        .Field("lineClear", &GameplaySounds::lineClear)
        .Field("hint", &GameplaySounds::hint);
}

void GameplaySounds::OnStart() {
    if (!gameManager) return;
    gameManager->piecePalette->PieceCreated.Subscribe(this, &GameplaySounds::OnPieceCreated);
    gameManager->PiecePlaced.Subscribe(this, [this](Piece&) { Play(drop); });
    gameManager->LineCleared.Subscribe(this, [this](int lines) {
        if (lines > 0) Play(lineClear);
    });
    if (const Ref<GameHints>& hints = gameManager->gameHints())
        hints->HintShown.Subscribe(this, [this](Piece&, Cell) { Play(hint); });
}

void GameplaySounds::OnPieceCreated(Piece& piece) {
    piece.Picked.Subscribe(this, [this](Piece&) { Play(pickUp); });
    piece.Blocked.Subscribe(this, [this](Piece&) { Play(wrongDrop); });
    const int frame = FrameTime::Get().frameCount();
    // The exchange stores this frame and hands back the last one. With three pieces made in frame
    // 120, the first finds an older number and plays, and the other two find 120 and stay silent.
    if (std::exchange(dealFrame_, frame) != frame) Play(deal);
}
