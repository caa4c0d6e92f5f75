/*
 * Creates a piece from a description, given directly or drawn from the pool, records it and
 * parents it to this object, and only then initialises it with this spawn point.
 */
#include "gameplay/pieces/PieceSpawnPoint.h"

#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PieceDescription.h"
#include "gameplay/pieces/PiecePool.h"
#include "host/scene/SceneObject.h"

Ref<Piece> PieceSpawnPoint::CreatePiece(const PieceDescription& pieceDescription) {
    const Ref<Piece> piece = pieceDescription.CreatePiece();
    piece_ = piece;
    piece->object().SetParent(&object(), Keep::LocalPlacement);
    piece->Init(*this);
    return piece;
}

Ref<Piece> PieceSpawnPoint::Spawn(PiecePool& pool, std::span<const int> activePieceIds) {
    return CreatePiece(*pool.GetNext(activePieceIds));
}
