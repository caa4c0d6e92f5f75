/*
 * Builds a playable level from the fields that describe it, and keeps a record of where each field
 * was written. Load runs the base loading and then refills that record, OnLoaded resolves the rows
 * of both tile layers against the legend, and Check hands the whole description to CheckLevel.
 * CreateLevel relies on the resolved rows, since it draws them onto a clone of the layout.
 */
#include "gameplay/board/LevelDescription.h"

#include "gameplay/blocks/BlockLegend.h"
#include "gameplay/board/Layouts.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelCheck.h"
#include "gameplay/pieces/PieceDescription.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"

void LevelDescription::Describe(TypeBuilder<LevelDescription>& type) {
    type.Base<BaseLevelDescription>()
        .Field("displayName", &LevelDescription::displayName)
        .Field("levelPrefabAssetReference", &LevelDescription::levelPrefabAssetReference)
        .Field("legend", &LevelDescription::legend)
        .Field("board", &LevelDescription::board)
        .Field("pickups", &LevelDescription::pickups)
        .Field("pieces", &LevelDescription::pieces)
        .Field("targets", &LevelDescription::targets);
}

Ref<Level> LevelDescription::CreateLevel() const {
    const Ref<SceneObject> layout = Layouts::CloneInactive(levelPrefabAssetReference);
    const Ref<Level> level = layout->GetComponent<Level>();
    if (!level) {
        // The clone already exists at this point, so it is removed before the throw and no
        // half-built layout stays behind.
        layout->DestroyImmediately();
        throw ContentException(
            fmt::format("{}: the layout {} has no Level", path(), levelPrefabAssetReference.path()));
    }
    Layouts::Draw(board, *level->tilemap);
    if (level->pickupTilemap) Layouts::Draw(pickups, *level->pickupTilemap);
    level->description = this;
    // The layout wakes only now, so anything that runs on activation finds the tiles drawn and the
    // description set.
    layout->SetActive(true);
    return level;
}

const DataNode& LevelDescription::PlaceOf(std::string_view field) const {
    static const DataNode Nowhere;
    for (const DataNode& place : places_) {
        if (place.key == field) return place;
    }
    return Nowhere;
}

void LevelDescription::Load(const DataNode& data, AssetResolver& assets) {
    BaseLevelDescription::Load(data, assets);
    // PlaceOf returns the first match, so entries kept from an earlier load would hide the new
    // ones.
    places_.clear();
    for (const DataNode& field : data.AsMap()) {
        DataNode place{.kind = field.kind, .key = field.key, .file = field.file, .line = field.line};
        if (field.isScalar()) place.text = field.text;
        places_.push_back(std::move(place));
    }
}

void LevelDescription::OnLoaded() {
    board.ResolveRows(legend.get(), {0, 0});
    pickups.ResolveRows(legend.get(), {0, 0});
}

void LevelDescription::Check() const {
    CheckLevel(*this);
}
