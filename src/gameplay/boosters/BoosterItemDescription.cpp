/*
 * Works out which cells a tapped booster reaches and, on request, shows its effect. Each kind's
 * Use returns the cells and leaves the hitting to its caller, so with spawnFX off it changes
 * nothing and can serve as a plain query. The bomb gathers a square around the tap, while the
 * rocket gathers a line through it and flies its effect from the first cell to the last.
 */
#include "gameplay/boosters/BoosterItemDescription.h"

#include <cstdlib>

#include "gameplay/board/Level.h"
#include "host/animation/tweens/Tween.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

void BoosterItemDescription::Describe(TypeBuilder<BoosterItemDescription>& type) {
    type.Base<ResourceItemDescription>()
        .Field("iuTagName", &BoosterItemDescription::iuTagName)
        .Field("instructions", &BoosterItemDescription::instructions)
        .Field("boosterFxPrefab", &BoosterItemDescription::boosterFxPrefab)
        .Field("reactionDelay", &BoosterItemDescription::reactionDelay);
}

Ref<SceneObject> BoosterItemDescription::CreateBoosterFX(Vec2 position) const {
    if (!boosterFxPrefab) return {};
    const Ref<SceneObject> fx = boosterFxPrefab->Clone();
    fx->transform().SetPosition(position);
    return fx;
}

void BombBoosterItemDescription::Describe(TypeBuilder<BombBoosterItemDescription>& type) {
    type.Base<BoosterItemDescription>().Field("radius", &BombBoosterItemDescription::radius);
}

std::vector<Cell> BombBoosterItemDescription::Use(const Level& level, Cell cell, bool spawnFX) const {
    std::vector<Cell> cells;
    // The side is twice the radius plus one: radius 1 at (4, 4) gives nine cells from (3, 3) to
    // (5, 5), and radius 0 gives the tapped cell alone.
    for (int x = cell.x - radius; x <= cell.x + radius; ++x) {
        for (int y = cell.y - radius; y <= cell.y + radius; ++y) cells.emplace_back(x, y);
    }
    if (spawnFX) CreateBoosterFX(level.tilemap->CellCenterToWorld(cell));
    return cells;
}

void RocketBoosterItemDescription::Describe(TypeBuilder<RocketBoosterItemDescription>& type) {
    type.Base<BoosterItemDescription>()
        .Field("startDelay", &RocketBoosterItemDescription::startDelay)
        .Field("duration", &RocketBoosterItemDescription::duration)
        .Field("easing", &RocketBoosterItemDescription::easing)
        .Field("direction", &RocketBoosterItemDescription::direction);
}

std::vector<Cell> RocketBoosterItemDescription::Use(const Level& level, Cell cell, bool spawnFX) const {
    // From the near edge of the field to the ring past its far edge, where the rocket's flight ends.
    Cell start = cell;
    while (level.IsWithinBounds(start - direction)) start -= direction;
    // On columns 0 to 8, a tap at (3, 2) with direction (1, 0) starts at (0, 2) and ends at (9,
    // 2), ten cells of which the last is off the field. The list is never empty, so front and back
    // can be read below. Both loops end only because the direction is not zero, which Check
    // ensures.
    std::vector<Cell> cells{start};
    while (level.IsWithinBounds(cells.back())) cells.push_back(cells.back() + direction);

    if (spawnFX) SpawnBoosterFX(cells.front(), cells.back(), *level.tilemap);
    return cells;
}

void RocketBoosterItemDescription::SpawnBoosterFX(Cell start, Cell end, const Tilemap& tilemap) const {
    const Ref<SceneObject> fx = CreateBoosterFX(tilemap.CellCenterToWorld(start));
    // Without a prefab there is nothing to fly, but Use still returns its cells.
    if (!fx) return;
    // The effect waits at the start cell for startDelay, so it lives for startDelay plus duration
    // before it is destroyed.
    Tween::MoveLocal(fx, tilemap.CellCenterToWorld(end), duration)
        .Delay(startDelay)
        .Ease(easing)
        .OnComplete(fx, [fx] { fx->Destroy(); });
}

void RocketBoosterItemDescription::Check() const {
    BoosterItemDescription::Check();
    // One step at a time, and never stopping: any other direction would miss cells, or fly for ever.
    if (std::abs(direction.x) + std::abs(direction.y) != 1)
        throw ContentException("direction has to be one step along a row or a column, such as [1, 0]");
}
