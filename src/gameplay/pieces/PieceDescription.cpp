/*
 * Turns a described shape into a live piece by drawing it onto a clone of the template, and checks
 * that the shape is usable. OnLoaded resolves the rows through the legend, and both Check and
 * CreatePiece work on the resolved cells.
 */
#include "gameplay/pieces/PieceDescription.h"

#include "gameplay/board/Layouts.h"
#include "gameplay/pieces/Piece.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"

void PieceDescription::Describe(TypeBuilder<PieceDescription>& type) {
    type.Base<Description>()
        .Field("piecePrefabAssetReference", &PieceDescription::piecePrefabAssetReference)
        .Field("legend", &PieceDescription::legend)
        .Field("shape", &PieceDescription::shape);
}

Ref<Piece> PieceDescription::CreatePiece() const {
    const Ref<SceneObject> clone = Layouts::CloneInactive(piecePrefabAssetReference);
    const Ref<Piece> piece = clone->GetComponent<Piece>();
    if (!piece) {
        // Without this the useless clone would be left behind after the throw.
        clone->DestroyImmediately();
        throw ContentException(
            fmt::format("{}: the template {} has no Piece", path(), piecePrefabAssetReference.path()));
    }
    // The tiles and the description must be in place before the clone is activated, because
    // Piece::OnCreate takes its template tile from the first filled cell.
    Layouts::Draw(shape, *piece->tilemap);
    piece->description = this;
    clone->SetActive(true);
    return piece;
}

void PieceDescription::OnLoaded() {
    shape.ResolveRows(legend.get(), {0, 0});
}

void PieceDescription::Check() const {
    if (!piecePrefabAssetReference.isValid()) throw ContentException("a piece needs its template");
    bool hasCell = false;
    for (const Cell cell : shape.bounds()) hasCell = hasCell || shape.Get(cell);
    if (!hasCell) throw ContentException("a piece needs at least one cell in its shape");
    // Two different cells may meet the two conditions, so the corner itself can be empty: (1, 0)
    // with (0, 1) passes. Cells (1, 0) and (1, 1) touch the bottom, but none has x = 0, so that
    // shape is refused.
    if (shape.bounds().min != Cell(0, 0) || [&] {
            // The lowest row and the leftmost column must hold a cell, so that offsets count from the shape.
            bool bottom = false, left = false;
            for (const Cell cell : shape.bounds()) {
                if (!shape.Get(cell)) continue;
                bottom = bottom || cell.y == 0;
                left = left || cell.x == 0;
            }
            return !(bottom && left);
        }())
        throw ContentException(
            "a piece's shape must touch the bottom and the left of its rows: trim the dots");
}
