#pragma once

#include <memory>
#include <span>
#include <vector>

#include "gameplay/pieces/LevelPieceDefinition.h"
#include "host/core/Enum.h"

/// Deals pieces out of a bag that holds every copy, and is filled again when it has nothing left to give.
class PiecePool {
public:
    using Pieces = std::vector<Ref<PieceDescription>>;

    explicit PiecePool(std::span<const LevelPieceDefinition> definitions);
    virtual ~PiecePool() = default;

    /// Pieces that are passed over stay queued. Throws `ArgumentOutOfRangeException` when every piece of the
    /// pool is unavailable.
    Ref<PieceDescription> GetNext(std::span<const int> unavailablePieceIds);

    // What is left of the queue, and of the whole pool, without those ids.
    Pieces GetFilteredQueue(std::span<const int> ids) const;
    Pieces GetAlternatives(std::span<const int> ids) const;

protected:
    virtual void RefillQueue() = 0;

    Pieces pieceDescriptions_;
    Pieces queue_;
};

class RandomPiecePool final : public PiecePool {
public:
    using PiecePool::PiecePool;

private:
    void RefillQueue() override;
};

/// Deals in the order of the definitions, for tutorials.
class FixedPiecePool final : public PiecePool {
public:
    using PiecePool::PiecePool;

private:
    void RefillQueue() override;
};

enum class PiecePoolType { Random, Fixed };
ENUM_NAMES(PiecePoolType, Random, Fixed)

namespace PiecePoolFactory {

std::unique_ptr<PiecePool> Create(PiecePoolType type, std::span<const LevelPieceDefinition> definitions);

} // namespace PiecePoolFactory
