#pragma once

#include "gameplay/blocks/Block.h"

/// Counts down with every turn. It goes off on reaching 0, and a turn later it is gone, uncollected.
class TntBlock final : public Block {
public:
    void TurnTaken() override;
    void TryClear() override { Clear(); }
};

class TntBlockDescription final : public BlockDescriptionOf<TntBlock> {
public:
    static void Describe(TypeBuilder<TntBlockDescription>& type);

    Ref<SceneObject> explosionPrefab;

    /// Heard as it counts down a turn, before it goes off.
    Ref<SceneObject> countdownFxPrefab;

    void CreateExplosion(Vec2 position) const;
};
