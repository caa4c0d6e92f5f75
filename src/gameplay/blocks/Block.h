#pragma once

#include <memory>
#include <vector>

#include "gameplay/blocks/BlockDescription.h"

class GameDisplay;
class LevelTargetsManager;

/// Blocks are shared, because one that has left the board may still have its turn in a wave.
using Blocks = std::vector<std::shared_ptr<Block>>;

/// The behaviour of one cell. Its whole state is the tile that the cell holds, and it never moves: once
/// cleared, it gives way to an empty block.
class Block : public std::enable_shared_from_this<Block> {
public:
    virtual ~Block() = default;

    void Init(const BlockDescription& description, GameManager& gameManager, Tilemap& tilemap, Cell cell);

    const BlockDescription& description() const { return *description_; }
    GameManager& gameManager() const { return *gameManager_; }
    GameDisplay& gameDisplay() const;
    LevelTargetsManager& targetsManager() const;
    Tilemap& tilemap() const { return *tilemap_; }
    Cell position() const { return position_; }

    /// `NullTile` where the cell holds none.
    Ref<Tile> tile() const;

    /// The block's state: its tile's place in `tileTypes`, or -1.
    int tileIndex() const { return description_->IndexOf(tile()); }
    bool isClear() const;

    /// The cell's lower-left corner.
    Vec2 worldPosition() const;
    Vec2 cellCenterWorldPosition() const;

    /// At the end of each turn, on the main map only.
    virtual void TurnTaken() {}

    /// Whether a hit now would do anything. Fireworks aim only at such blocks.
    virtual bool CanBeActivated() const { return true; }

    /// Whether it will still be there after one more hit.
    virtual bool WillSurviveChainReaction() const { return false; }

    /// Takes one hit.
    virtual void TryClear() = 0;

    /// Takes one hit in a wave, and gives the blocks that react in the next.
    virtual Blocks ChainReact(const Blocks& excludedBlocks, const Blocks& currentReactionBlocks);

    /// Counts towards the level's target for this kind, if it has one.
    void CollectReward();

protected:
    virtual void Init() {}

    /// The description as the class that made this block.
    template <class T>
    const T& descriptionTyped() const {
        return dynamic_cast<const T&>(description());
    }

    void SetTile(const Ref<Tile>& tile);

    /// Below 0 there is no tile.
    void SetState(int index);
    void ShowHit() const;

    // Each is one hit, unless the cell is clear already. Whichever empties the cell collects and reports it.
    void Clear();
    void StepDown();

private:
    void HitTo(int state);

    Ref<const BlockDescription> description_;
    Ref<GameManager> gameManager_;
    Ref<Tilemap> tilemap_;
    Cell position_{0, 0};
};

/// The candidates, each once and in their order, that are not among `excluded`.
Blocks Except(const Blocks& candidates, const Blocks& excluded);
