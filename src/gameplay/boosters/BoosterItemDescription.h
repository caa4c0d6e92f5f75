#pragma once

#include "host/animation/Easing.h"
#include "host/core/Math.h"
#include "player/items/ItemDescription.h"

class Level;
class SceneObject;
class Tilemap;

/// A booster that the player arms during a level, and fires by tapping a cell.
class BoosterItemDescription : public ResourceItemDescription {
public:
    static void Describe(TypeBuilder<BoosterItemDescription>& type);

    /// The tag of its button.
    UITagName iuTagName;
    TextKey instructions;
    Ref<SceneObject> boosterFxPrefab;

    /// Seconds from the tap to the hits.
    float reactionDelay = 0;

    /// The cells that it would hit from there. Some may lie off the field.
    virtual std::vector<Cell> Use(const Level& level, Cell cell, bool spawnFX) const = 0;

    Ref<SceneObject> CreateBoosterFX(Vec2 position) const;
};

/// Hits a square.
class BombBoosterItemDescription final : public BoosterItemDescription {
public:
    static void Describe(TypeBuilder<BombBoosterItemDescription>& type);

    int radius = 0;

    std::vector<Cell> Use(const Level& level, Cell cell, bool spawnFX) const override;
};

/// Hits a whole row or column.
class RocketBoosterItemDescription final : public BoosterItemDescription {
public:
    static void Describe(TypeBuilder<RocketBoosterItemDescription>& type);

    // The flight, in seconds.
    float startDelay = 0;
    float duration = 0;
    Easing easing = Easing::Linear;

    Cell direction{0, 0};

    std::vector<Cell> Use(const Level& level, Cell cell, bool spawnFX) const override;
    void SpawnBoosterFX(Cell start, Cell end, const Tilemap& tilemap) const;

    void Check() const override;
};
