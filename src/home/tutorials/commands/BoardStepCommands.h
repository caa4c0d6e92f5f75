#pragma once

#include <vector>

#include "gameplay/pieces/PiecePool.h"
#include "home/tutorials/commands/StepCommand.h"
#include "host/core/Math.h"

// What tutorials do with the level on the screen, through its `GameTutorialHelper`. Outside a level each logs
// its mistake and does nothing.

/// Deals from a new pool of the level's pieces: `Fixed` deals them in their order.
class ChangePiecePoolStepCommand final : public StepCommand {
public:
    static void Describe(TypeBuilder<ChangePiecePoolStepCommand>& type);

    PiecePoolType poolType = PiecePoolType::Random;

    /// Takes the pieces on the palette away first, and gives back their boosters.
    bool clearCurrentPieces = false;

    void Run() override;
};

class ClearHighlightedTilesStepCommand final : public StepCommand {
public:
    void Run() override;
};

/// Draws these cells above the tutorial's dim, as they are on the board.
class HighlightTilesStepCommand final : public StepCommand {
public:
    static void Describe(TypeBuilder<HighlightTilesStepCommand>& type);

    std::vector<Cell> tilePositions;

    void Run() override;
};

/// The piece in slot `pieceIndex` may from then on land only with every cell on one of these.
class RestrictPiecePlacementStepCommand final : public StepCommand {
public:
    static void Describe(TypeBuilder<RestrictPiecePlacementStepCommand>& type);

    int pieceIndex = 0;
    std::vector<Cell> tilePositions;

    void Run() override;
};

/// Lets the player pick up the piece in slot `pieceIndex`, also through the tutorial's screen.
class SetActivePieceStepCommand final : public StepCommand {
public:
    static void Describe(TypeBuilder<SetActivePieceStepCommand>& type);

    int pieceIndex = 0;

    void Run() override;
};
