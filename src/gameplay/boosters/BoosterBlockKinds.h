#pragma once

#include "gameplay/boosters/BoosterBlock.h"

/// Hits its row and its column.
class PlusBoosterBlock final : public BoosterBlock {
    Blocks ApplyBoosterPattern(const Blocks& excludedBlocks) override;
};

/// Hits both of its diagonals.
class CrossBoosterBlock final : public BoosterBlock {
    Blocks ApplyBoosterPattern(const Blocks& excludedBlocks) override;
};

/// Hits the three by three cells around it.
class CircleBoosterBlock final : public BoosterBlock {
    Blocks ApplyBoosterPattern(const Blocks& excludedBlocks) override;
};

/// The choice of no booster. It never reaches the board: asked to react, it throws.
class NullBoosterBlock final : public BoosterBlock {
public:
    Blocks ChainReact(const Blocks& excludedBlocks, const Blocks&) override {
        return ApplyBoosterPattern(excludedBlocks);
    }

private:
    Blocks ApplyBoosterPattern(const Blocks& excludedBlocks) override;
};

class PlusBoosterBlockDescription final
    : public BlockDescriptionOf<PlusBoosterBlock, BoosterBlockDescription> {};

class CrossBoosterBlockDescription final
    : public BlockDescriptionOf<CrossBoosterBlock, BoosterBlockDescription> {};

class CircleBoosterBlockDescription final
    : public BlockDescriptionOf<CircleBoosterBlock, BoosterBlockDescription> {};

class NullBoosterBlockDescription final
    : public BlockDescriptionOf<NullBoosterBlock, BoosterBlockDescription> {
public:
    void Apply(Tilemap&) const override {}
    void Check() const override {}
};
