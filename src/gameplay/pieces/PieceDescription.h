#pragma once

#include "foundation/descriptions/Description.h"
#include "host/core/AssetReference.h"
#include "host/graphics/tiles/TileCells.h"

class Piece;
class Template;

/// One shape in one colour.
class PieceDescription final : public Description {
public:
    static void Describe(TypeBuilder<PieceDescription>& type);

    /// The template, onto whose tile map `shape` is drawn.
    AssetReference<Template> piecePrefabAssetReference;
    Ref<TileLegend> legend;
    TileCells shape;

    /// Waits for the template to load, and throws when it cannot.
    Ref<Piece> CreatePiece() const;

    void OnLoaded() override;
    void Check() const override;
};
