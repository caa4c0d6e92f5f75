/*
 * Carries out tutorial steps on the level being played. Each Run looks for the GameTutorialHelper
 * and hands it the command's fields; without a helper it ends after the logged error. The commands
 * that act on one piece go on to ask the helper for the piece in their slot, and end in the same
 * way when there is none.
 */
#include "home/tutorials/commands/BoardStepCommands.h"

#include "gameplay/pieces/Piece.h"
#include "home/tutorials/GameTutorialHelper.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/World.h"

namespace {

/// Null, with the mistake logged, outside a level.
GameTutorialHelper* FindHelper(std::string_view command) {
    // Searched for on every run and not kept, so a command does not hold on to the helper of a
    // level that has gone.
    GameTutorialHelper* const helper = World::Get().Find<GameTutorialHelper>().get();
    if (!helper) Log::Error("[{}.Run] found no level on the screen", command);
    return helper;
}

Ref<Piece> FindPiece(GameTutorialHelper& helper, int pieceIndex, std::string_view command) {
    // An empty slot and an index beyond the last slot both give null, so they share one message.
    const Ref<Piece> piece = helper.GetPiece(pieceIndex);
    if (!piece) Log::Error("[{}.Run] found no piece in slot {}", command, pieceIndex);
    return piece;
}

} // namespace

void ChangePiecePoolStepCommand::Describe(TypeBuilder<ChangePiecePoolStepCommand>& type) {
    type.Base<StepCommand>()
        .Field("poolType", &ChangePiecePoolStepCommand::poolType)
        .Field("clearCurrentPieces", &ChangePiecePoolStepCommand::clearCurrentPieces);
}

// While clearCurrentPieces is false, the pieces on the palette are not taken away first.
void ChangePiecePoolStepCommand::Run() {
    if (GameTutorialHelper* const helper = FindHelper("ChangePiecePoolStepCommand"))
        helper->ChangePiecePool(poolType, clearCurrentPieces);
}

void ClearHighlightedTilesStepCommand::Run() {
    if (GameTutorialHelper* const helper = FindHelper("ClearHighlightedTilesStepCommand"))
        helper->ClearHighlights();
}

void HighlightTilesStepCommand::Describe(TypeBuilder<HighlightTilesStepCommand>& type) {
    type.Base<StepCommand>().Field("tilePositions", &HighlightTilesStepCommand::tilePositions);
}

void HighlightTilesStepCommand::Run() {
    if (GameTutorialHelper* const helper = FindHelper("HighlightTilesStepCommand"))
        helper->HighlightTiles(tilePositions);
}

void RestrictPiecePlacementStepCommand::Describe(TypeBuilder<RestrictPiecePlacementStepCommand>& type) {
    type.Base<StepCommand>()
        .Field("pieceIndex", &RestrictPiecePlacementStepCommand::pieceIndex)
        .Field("tilePositions", &RestrictPiecePlacementStepCommand::tilePositions);
}

void RestrictPiecePlacementStepCommand::Run() {
    GameTutorialHelper* const helper = FindHelper("RestrictPiecePlacementStepCommand");
    if (!helper) return;
    if (const Ref<Piece> piece = FindPiece(*helper, pieceIndex, "RestrictPiecePlacementStepCommand")) {
        // With cells (2,3) and (3,3) listed, a two-cell piece can land only across those two. An
        // empty list adds nothing, so it leaves the piece as it was.
        for (const Cell cell : tilePositions) piece->AddRestriction(cell);
    }
}

void SetActivePieceStepCommand::Describe(TypeBuilder<SetActivePieceStepCommand>& type) {
    type.Base<StepCommand>().Field("pieceIndex", &SetActivePieceStepCommand::pieceIndex);
}

void SetActivePieceStepCommand::Run() {
    GameTutorialHelper* const helper = FindHelper("SetActivePieceStepCommand");
    if (!helper) return;
    if (const Ref<Piece> piece = FindPiece(*helper, pieceIndex, "SetActivePieceStepCommand")) {
        // The first flag lets the piece be picked up, the second lets that work through the
        // tutorial's screen. Nothing here turns them off again.
        piece->allowInteraction = true;
        piece->interactThroughUI = true;
    }
}
