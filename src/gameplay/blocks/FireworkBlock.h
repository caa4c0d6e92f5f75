#pragma once

#include "gameplay/blocks/Block.h"

class FireworkReactionRewardlet;

/// With its last hit it sends sparks at other blocks: first at blockers, then at bare pickups, then at blocks
/// that lie on pickups.
class FireworkBlock final : public Block {
public:
    bool WillSurviveChainReaction() const override { return tileIndex() > 0; }
    void TryClear() override { StepDown(); }
    Blocks ChainReact(const Blocks& excludedBlocks, const Blocks& currentReactionBlocks) override;

private:
    Blocks ChooseTargets(const Blocks& excludedBlocks) const;
    void SendSparkAt(const Block& target) const;
};

class FireworkBlockDescription final : public BlockDescriptionOf<FireworkBlock> {
public:
    static void Describe(TypeBuilder<FireworkBlockDescription>& type);

    /// How many blocks one firework hits.
    int reactionTargets = 0;
    Ref<FireworkReactionRewardlet> reactionPrefab;

    Ref<FireworkReactionRewardlet> CreateReactionFX(Vec2 position) const;

    void Check() const override;
};
