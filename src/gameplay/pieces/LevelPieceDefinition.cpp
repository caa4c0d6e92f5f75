/*
 * Reads the pieces and amounts of a pool from content, either in place or from a shared set, and
 * refuses lists from which a palette could not be dealt.
 */
#include "gameplay/pieces/LevelPieceDefinition.h"

#include <algorithm>

#include <fmt/format.h>

#include "gameplay/pieces/PieceDescription.h"
#include "gameplay/pieces/PiecePalette.h"
#include "host/core/DataNode.h"
#include "host/core/ReadContext.h"
#include "host/core/TypeBuilder.h"
#include "host/core/TypeRegistry.h"

void LevelPieceDefinition::Describe(TypeBuilder<LevelPieceDefinition>& type) {
    type.Field("pieceDescription", &LevelPieceDefinition::pieceDescription)
        .Field("amount", &LevelPieceDefinition::amount);
}

void LevelPieceDefinitions::Check() const {
    // Collects distinct pieces by pointer, since a piece may be listed twice. Entries A, A and B
    // make two different pieces and fail against a palette of 3, however large their amounts are.
    std::vector<const PieceDescription*> different;
    for (const LevelPieceDefinition& definition : *this) {
        if (!definition.pieceDescription) throw ContentException("each entry of pieces needs its piece");
        if (definition.amount <= 0)
            throw ContentException(fmt::format("{} is in the pool {} times; at least once, or leave it out",
                                               definition.pieceDescription->name(), definition.amount));
        if (std::ranges::find(different, definition.pieceDescription.get()) == different.end())
            different.push_back(definition.pieceDescription.get());
    }
    if (std::ssize(different) < PiecePalette::Size)
        throw ContentException(
            fmt::format("a deal of {} never repeats a piece, so at least {} different pieces "
                        "are needed; found {}",
                        PiecePalette::Size, PiecePalette::Size, different.size()));
}

void ReadValue(LevelPieceDefinitions& value, const DataNode& data, ReadContext& context) {
    if (data.isScalar()) {
        Asset& set = context.assets().Require(data, TypeRegistry::Get().Require<PieceSet>());
        // The list is copied, so a later change to the set does not reach a value that was read
        // before. The cast is to a reference, so a wrong type would throw instead of giving null.
        value = dynamic_cast<const PieceSet&>(set).pieces;
        return;
    }
    std::vector<LevelPieceDefinition> list;
    // Read as the plain vector, because the derived list has this very function as its reader. The
    // assignment below then replaces whatever the value held.
    ValueTypeOf<std::vector<LevelPieceDefinition>>().Read(&list, data, context);
    value.assign(list.begin(), list.end());
}

void PieceSet::Describe(TypeBuilder<PieceSet>& type) {
    type.Field("pieces", &PieceSet::pieces);
}
