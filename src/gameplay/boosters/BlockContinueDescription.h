#pragma once

#include "gameplay/boosters/ContinueDescription.h"
#include "gameplay/pieces/LevelPieceDefinition.h"
#include "host/core/Enum.h"

class BlockDescription;
class Piece;
class SceneObject;

enum class PiecePlacementLimit { One, All };
ENUM_NAMES(PiecePlacementLimit, One, All)

/// Turns the palette's pieces into another kind of block, which can be dropped where they could not.
class BlockContinueDescription final : public ContinueDescription {
public:
    static void Describe(TypeBuilder<BlockContinueDescription>& type);

    Ref<BlockDescription> blockDescription;
    Ref<SceneObject> pieceActiveFX;
    Ref<SceneObject> pieceResetFX;
    PiecePlacementLimit piecePlacementLimit = PiecePlacementLimit::One;

    /// With none, it uses the level's.
    LevelPieceDefinitions pieces;

    bool hasCustomPiecePool() const { return !pieces.empty(); }

    void Use(GameManager& gameManager) const override;
    bool TryComplete(GameManager& gameManager) const override;
    bool IsComplete(const GameManager& gameManager) const;

    void Check() const override;

private:
    /// In place of the effect that the piece had.
    static void AddPieceFX(const Piece& piece, const Ref<SceneObject>& prefab, bool attachToPiece);
};
