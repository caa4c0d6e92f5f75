#pragma once

#include <functional>

#include "gameplay/blocks/Block.h"
#include "host/graphics/tiles/CellBounds.h"

/// The block of each cell of one tile map. Its order is that of the cells: x fastest, then y.
class BlockMap {
public:
    using Predicate = std::function<bool(const Block&)>;
    using Snapshot = std::vector<std::vector<int>>;

    BlockMap() = default;
    explicit BlockMap(CellBounds bounds) : bounds_(bounds), blocks_(bounds.width() * bounds.height()) {}

    /// Null off the map.
    std::shared_ptr<Block> Find(Cell cell) const {
        return bounds_.Contains(cell) ? blocks_[IndexOf(cell)] : nullptr;
    }

    /// Null where there is none. For the scans, which must not touch the blocks' counts.
    const Block* Get(Cell cell) const {
        return bounds_.Contains(cell) ? blocks_[IndexOf(cell)].get() : nullptr;
    }

    /// Throws where there is none. The block lasts only until another takes its cell.
    const Block& At(Cell cell) const;

    /// At the block's own cell.
    void Put(std::shared_ptr<Block> block);

    Blocks FindAll(const Predicate& predicate) const;

    /// In the map's order. The action may hand a cell to a new block: it is not visited then.
    template <class Action>
    void ForEach(Action&& action) const {
        for (std::size_t index = 0; index < blocks_.size(); ++index) {
            if (const std::shared_ptr<Block> block = blocks_[index]) action(*block);
        }
    }

    const CellBounds& bounds() const { return bounds_; }

    /// The ids of the descriptions, in rows from the lowest; 0 where there is no block.
    Snapshot ToSnapshot() const;

private:
    std::size_t IndexOf(Cell cell) const {
        return (cell.y - bounds_.min.y) * bounds_.width() + (cell.x - bounds_.min.x);
    }

    CellBounds bounds_;
    Blocks blocks_;
};
