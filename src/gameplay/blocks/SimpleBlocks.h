#pragma once

#include "gameplay/blocks/Block.h"

/// A free cell.
class EmptyBlock final : public Block {
public:
    void TryClear() override {}
    Blocks ChainReact(const Blocks& excludedBlocks, const Blocks& currentReactionBlocks) override;
};

class EmptyBlockDescription final : public BlockDescriptionOf<EmptyBlock> {};

/// Nothing ever hits a wall: asked to take a hit, it throws.
class WallBlock final : public Block {
public:
    using Block::Init;

    void TryClear() override;

private:
    /// A cell that shows another of the kind's tiles, such as the ring's, keeps it.
    void Init() override {
        if (tileIndex() < 0) SetState(0);
    }
};

class WallBlockDescription final : public BlockDescriptionOf<WallBlock> {
public:
    void Check() const override;
};

/// What pieces are made of.
class PieceBlock final : public Block {
public:
    void TryClear() override { Clear(); }
};

class PieceBlockDescription final : public BlockDescriptionOf<PieceBlock> {};

/// Takes one hit for each of its states.
class CrateBlock final : public Block {
public:
    bool WillSurviveChainReaction() const override { return tileIndex() > 0; }
    void TryClear() override { StepDown(); }
};

class CrateBlockDescription final : public BlockDescriptionOf<CrateBlock> {};

/// A pickup: it goes with the block that lies on it.
class JellyBlock final : public Block {
public:
    void TryClear() override { Clear(); }
};

class JellyBlockDescription final : public BlockDescriptionOf<JellyBlock> {};

/// Gives one count for every hit, and never goes.
class ToasterBlock final : public Block {
public:
    bool WillSurviveChainReaction() const override { return true; }
    void TryClear() override;
};

class ToasterBlockDescription final : public BlockDescriptionOf<ToasterBlock> {};

/// What a continue turns the pieces into.
class FireBlock final : public Block {
public:
    void TryClear() override { Clear(); }
};

class FireBlockDescription final : public BlockDescriptionOf<FireBlock> {
public:
    /// A burning piece lands as the glass that it was.
    Ref<Tile> GetPlaceableTile(const Ref<Tile>&, const Ref<Tile>& pieceTemplate) const override {
        return pieceTemplate;
    }
};
