#pragma once

#include "foundation/descriptions/CheckedName.h"
#include "gameplay/pieces/LevelPieceDefinition.h"
#include "gameplay/targets/LevelTarget.h"
#include "host/core/AssetReference.h"
#include "host/core/DataNode.h"
#include "host/graphics/tiles/TileCells.h"
#include "player/progress/LevelPackItem.h"

class BlockLegend;
class Level;
class Template;

/// One level: its board, the pieces that it deals and what has to be collected. docs/puzzle.md shows how one
/// is written.
class LevelDescription final : public BaseLevelDescription {
public:
    static void Describe(TypeBuilder<LevelDescription>& type);

    TextKey displayName;

    /// The layout, onto whose tile maps `board` and `pickups` are drawn.
    AssetReference<Template> levelPrefabAssetReference;
    Ref<BlockLegend> legend;
    TileCells board;
    TileCells pickups;

    LevelPieceDefinitions pieces;
    std::vector<LevelTargetDefinition> targets;

    /// Waits for the layout to load, and throws when it cannot.
    Ref<Level> CreateLevel() const;

    /// Where each field was written, so that the content check can name the line. Without a file there.
    const DataNode& PlaceOf(std::string_view field) const;

    void Load(const DataNode& data, AssetResolver& assets) override;
    void OnLoaded() override;
    void Check() const override;

private:
    /// Each holds the field's text, but nothing below it.
    std::vector<DataNode> places_;
};
