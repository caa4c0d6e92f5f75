/*
 * Holds the reference to the piece of one place; creating, spawning or replacing sets it, and an
 * unset reference is what makes the place empty.
 */
#pragma once

#include <span>

#include "host/scene/Component.h"

class Piece;
class PieceDescription;
class PiecePool;

/// One place on the palette.
class PieceSpawnPoint final : public Component {
public:
    const Ref<Piece>& piece() const { return piece_; }
    bool isEmpty() const { return !piece_; }

    Ref<Piece> CreatePiece(const PieceDescription& pieceDescription);
    Ref<Piece> Spawn(PiecePool& pool, std::span<const int> activePieceIds);
    // The former piece is only let go of here, not destroyed.
    Ref<Piece> Replace(const PieceDescription& pieceDescription) { return CreatePiece(pieceDescription); }

    /// Forgets the piece, without destroying it.
    void Clear() { piece_ = {}; }

private:
    Ref<Piece> piece_;
};
