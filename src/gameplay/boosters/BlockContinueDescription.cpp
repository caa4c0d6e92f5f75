/*
 * Lets play go on by turning the palette's pieces into another kind of block, and later turns back
 * those that are left. Use deals from a custom pool if there is one, converts every piece and
 * makes sure that one of them fits. TryComplete does nothing until enough spawn points are empty,
 * then restores the level's pool and the pieces' own blocks. The description holds no state of the
 * run: both read it from the palette.
 */
#include "gameplay/boosters/BlockContinueDescription.h"

#include "gameplay/blocks/BlockDescription.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

void BlockContinueDescription::Describe(TypeBuilder<BlockContinueDescription>& type) {
    type.Base<ContinueDescription>()
        .Field("blockDescription", &BlockContinueDescription::blockDescription)
        .Field("pieceActiveFX", &BlockContinueDescription::pieceActiveFX)
        .Field("pieceResetFX", &BlockContinueDescription::pieceResetFX)
        .Field("piecePlacementLimit", &BlockContinueDescription::piecePlacementLimit)
        .Field("pieces", &BlockContinueDescription::pieces);
}

void BlockContinueDescription::Use(GameManager& gameManager) const {
    PiecePalette& palette = *gameManager.piecePalette;
    if (hasCustomPiecePool()) {
        for (const Ref<PieceSpawnPoint>& point : palette.spawnPoints) gameManager.RemovePiece(point->piece());
        // The pool has to be in place before the spawn, so that the new pieces are drawn from it.
        palette.AssignPool(PiecePoolFactory::Create(PiecePoolType::Random, pieces));
        palette.SpawnPieces(true);
    } else {
        palette.SpawnPieces(false);
    }

    const auto burn = [&](Piece& piece) {
        piece.ReplaceBlocks(*blockDescription);
        piece.SetPlaceability(true);
        piece.allowInteraction = true;
        AddPieceFX(piece, pieceActiveFX, true);
    };
    palette.ForAllPieces([&](Piece& piece, int) { burn(piece); });
    // Burning pieces that fit nowhere would leave the player without a move: another shape is tried.
    if (!gameManager.CanAnyPieceBePlaced()) {
        palette.TryFindPlaceablePiece([&](Piece& piece) {
            // Each candidate is converted before it is tested, because whether it fits can depend
            // on the kind of its blocks.
            burn(piece);
            return gameManager.CanBePlaced(&piece);
        });
    }
}

bool BlockContinueDescription::TryComplete(GameManager& gameManager) const {
    if (!IsComplete(gameManager)) return false;

    PiecePalette& palette = *gameManager.piecePalette;
    if (hasCustomPiecePool()) {
        palette.AssignPool(
            PiecePoolFactory::Create(PiecePoolType::Random, gameManager.level()->description->pieces));
    }
    palette.ForAllPieces([&](Piece& piece, int) {
        // The piece's tile template still leads to its original kind of block after the
        // conversion. Without a description for it, the blocks stay as they are, but the effect is
        // still replaced.
        if (const BlockDescription* own = gameManager.GetBlockDescription(piece.tileTemplate())) {
            piece.ReplaceBlocks(*own);
        }
        AddPieceFX(piece, pieceResetFX, false);
    });
    return true;
}

bool BlockContinueDescription::IsComplete(const GameManager& gameManager) const {
    const PiecePalette& palette = *gameManager.piecePalette;
    switch (piecePlacementLimit) {
        // With three filled points, One is complete as soon as the first is empty, and All only
        // when the third is.
        case PiecePlacementLimit::One: return palette.AreAnyPointsEmpty();
        case PiecePlacementLimit::All: return palette.AreAllPointsEmpty();
    }
    return false;
}

void BlockContinueDescription::AddPieceFX(const Piece& piece, const Ref<SceneObject>& prefab,
                                          bool attachToPiece) {
    SceneObject& container = *piece.fxContainer();
    // A copy is walked, so the loop does not depend on what Destroy does to the container's own
    // list.
    const std::vector<SceneObject*> previous(container.children().begin(), container.children().end());
    for (SceneObject* const child : previous) child->Destroy();
    if (!prefab) return;

    // An attached effect becomes a child of the container, and the next call removes it. An
    // unattached one only starts at the container's position and is not cleared by later calls.
    const Ref<SceneObject> fx = prefab->Clone(attachToPiece ? Ref(&container) : Ref<SceneObject>());
    fx->transform().SetPosition(container.transform().position());
}

void BlockContinueDescription::Check() const {
    ContinueDescription::Check();
    if (!blockDescription) throw ContentException("blockDescription is missing: the kind the pieces become");
    if (hasCustomPiecePool()) pieces.Check();
}
