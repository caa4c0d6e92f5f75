#pragma once

#include <vector>

#include "host/core/Asset.h"

class PieceDescription;

struct LevelPieceDefinition {
    static void Describe(TypeBuilder<LevelPieceDefinition>& type);

    Ref<PieceDescription> pieceDescription;

    /// How many copies the pool holds.
    int amount = 1;
};

/// Content gives either the list itself or the name of a `PieceSet`.
struct LevelPieceDefinitions : std::vector<LevelPieceDefinition> {
    using vector::vector;

    /// Throws unless a whole palette can be dealt, since a deal never repeats a piece.
    void Check() const;
};

void ReadValue(LevelPieceDefinitions& value, const DataNode& data, ReadContext& context);

/// A list of pieces that many levels share.
class PieceSet final : public Asset {
public:
    static void Describe(TypeBuilder<PieceSet>& type);

    LevelPieceDefinitions pieces;

    void Check() const override { pieces.Check(); }
};
