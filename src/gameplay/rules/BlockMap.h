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

    /// Throws where there is none. The block lasts only until another takes its cell.
    const Block& At(Cell cell) const;

    /// At the block's own cell.
    void Put(std::shared_ptr<Block> block);

    Blocks FindAll(const Predicate& predicate) const;

    /// The ids of the descriptions, in rows from the lowest; 0 where there is no block.
    Snapshot ToSnapshot() const;

private:
    std::size_t IndexOf(Cell cell) const {
        return (cell.y - bounds_.min.y) * bounds_.width() + (cell.x - bounds_.min.x);
    }

    CellBounds bounds_;
    Blocks blocks_;
};
