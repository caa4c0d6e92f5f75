/*
 * Keeps two lists, the full set of copies and a queue of those still to be dealt. A deal takes the
 * first queued piece whose id is not excluded, and when there is none the subclass's refill
 * appends the full set behind what is left. The subclasses differ in whether that set is shuffled
 * first.
 */
#include "gameplay/pieces/PiecePool.h"

#include <algorithm>

#include "foundation/helpers/IListExtension.h"
#include "gameplay/pieces/PieceDescription.h"

namespace {

bool IsAmong(std::span<const int> ids, const Ref<PieceDescription>& piece) {
    return std::ranges::find(ids, piece->Id()) != ids.end();
}

PiecePool::Pieces Without(const PiecePool::Pieces& pieces, std::span<const int> ids) {
    PiecePool::Pieces kept;
    for (const Ref<PieceDescription>& piece : pieces) {
        if (!IsAmong(ids, piece)) kept.push_back(piece);
    }
    return kept;
}

} // namespace

PiecePool::PiecePool(std::span<const LevelPieceDefinition> definitions) {
    // An amount of 3 lists the same description three times, and 0 leaves it out. The queue stays
    // empty until the first deal, as the pure virtual refill cannot be called from a base
    // constructor.
    for (const LevelPieceDefinition& definition : definitions) {
        for (int copy = 0; copy < definition.amount; ++copy)
            pieceDescriptions_.push_back(definition.pieceDescription);
    }
}

Ref<PieceDescription> PiecePool::GetNext(std::span<const int> unavailablePieceIds) {
    Pieces available = GetFilteredQueue(unavailablePieceIds);
    // With 4 excluded and 4, 4 queued, a refill from {4, 7} gives 4, 4, 4, 7, and 7 is dealt.
    if (available.empty()) {
        RefillQueue();
        available = GetFilteredQueue(unavailablePieceIds);
    }
    if (available.empty())
        throw ArgumentOutOfRangeException(
            "The piece pool has nothing to deal but pieces that are on the palette.");
    const Ref<PieceDescription> next = available.front();
    // Erases one copy, so others with the same id remain for later deals.
    queue_.erase(
        std::ranges::find_if(queue_, [&](const auto& queued) { return queued->Id() == next->Id(); }));
    return next;
}

PiecePool::Pieces PiecePool::GetFilteredQueue(std::span<const int> ids) const {
    return Without(queue_, ids);
}

PiecePool::Pieces PiecePool::GetAlternatives(std::span<const int> ids) const {
    return Without(pieceDescriptions_, ids);
}

void RandomPiecePool::RefillQueue() {
    IListExtension::Shuffle(pieceDescriptions_);
    queue_.insert(queue_.end(), pieceDescriptions_.begin(), pieceDescriptions_.end());
}

void FixedPiecePool::RefillQueue() {
    queue_.insert(queue_.end(), pieceDescriptions_.begin(), pieceDescriptions_.end());
}

namespace PiecePoolFactory {

std::unique_ptr<PiecePool> Create(PiecePoolType type, std::span<const LevelPieceDefinition> definitions) {
    if (type == PiecePoolType::Fixed) return std::make_unique<FixedPiecePool>(definitions);
    return std::make_unique<RandomPiecePool>(definitions);
}

} // namespace PiecePoolFactory
