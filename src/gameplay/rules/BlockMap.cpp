/*
 * Stores blocks under the cell that they report themselves, in one flat vector where null means no
 * block.
 */
#include "gameplay/rules/BlockMap.h"

#include <fmt/format.h>

#include "host/core/Exceptions.h"

const Block& BlockMap::At(Cell cell) const {
    const std::shared_ptr<Block> block = Find(cell);
    if (!block)
        throw InvalidOperationException(fmt::format("the board has no block at ({}, {})", cell.x, cell.y));
    return *block;
}

void BlockMap::Put(std::shared_ptr<Block> block) {
    const Cell cell = block->position();
    // Without this check, an x one past the right edge would index the first cell of the next row.
    if (!bounds_.Contains(cell))
        throw ArgumentOutOfRangeException(fmt::format("({}, {}) is off the board", cell.x, cell.y));
    blocks_[IndexOf(cell)] = std::move(block);
}

Blocks BlockMap::FindAll(const Predicate& predicate) const {
    Blocks found;
    for (const auto& block : blocks_) {
        if (block && predicate(*block)) found.push_back(block);
    }
    return found;
}

BlockMap::Snapshot BlockMap::ToSnapshot() const {
    Snapshot rows(bounds_.height(), std::vector<int>(bounds_.width(), 0));
    for (const auto& block : blocks_) {
        if (!block) continue;
        const Cell cell = block->position();
        // With a lowest corner of (-2, -3), a block at (1, -1) goes to rows[2][3].
        rows[cell.y - bounds_.min.y][cell.x - bounds_.min.x] = block->description().Id();
    }
    return rows;
}
