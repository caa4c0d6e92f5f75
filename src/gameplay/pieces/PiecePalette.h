#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "gameplay/pieces/PiecePool.h"
#include "gameplay/pieces/PieceSpawnPoint.h"
#include "host/core/Event.h"
#include "host/core/Math.h"

class BlockBoosterItemDescription;
class IValidationService;

/// The pieces that the player can choose from.
class PiecePalette final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<PiecePalette>& type);

    /// The spawn points that content can count on.
    static constexpr int Size = 3;

    Event<Piece&> PieceCreated;

    /// With the piece that is about to go, if the point has one. The handler destroys it.
    Event<Ref<Piece>> PieceReplaced;

    std::vector<Ref<PieceSpawnPoint>> spawnPoints;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void AssignPool(std::unique_ptr<PiecePool> pool) { pool_ = std::move(pool); }

    /// Fills the empty points, never with a piece that is on the palette already.
    void SpawnPieces(bool requireAllPointsEmpty);

    /// Swaps the piece of one random point through the pool's others, until one passes the check.
    void TryFindPlaceablePiece(const std::function<bool(Piece&)>& placeableCheck);

    /// Gives each piece one of the boosters, at random. Throws when there are too few.
    void ApplyBoosters(std::vector<Ref<BlockBoosterItemDescription>> boosters);

    /// Does nothing unless the player has one to spend.
    void UseBooster(const BlockBoosterItemDescription& boosterItem, Piece& piece);

    Ref<Piece> ReplacePiece(const PieceDescription& pieceDescription, PieceSpawnPoint& spawnPoint);
    Ref<Piece> ReplacePiece(const PieceDescription& pieceDescription, int index);

    std::vector<int> GetCurrentPieceIds() const;
    void SetSpawnPointPosition(int index, Vec2 worldPosition);

    /// With the index of each piece's spawn point.
    void ForAllPieces(const std::function<void(Piece&, int)>& action) const;
    bool AreAllPointsEmpty() const;
    bool AreAnyPointsEmpty() const;

private:
    Ref<IValidationService> validationService_;
    std::unique_ptr<PiecePool> pool_;
};
