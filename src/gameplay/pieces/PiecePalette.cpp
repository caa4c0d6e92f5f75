/*
 * Fills the spawn points from the pool, swaps single pieces and applies boosters to them. The pool
 * has to be assigned before pieces are dealt or alternatives are tried, and the services before a
 * booster is used. Each piece created here is announced through PieceCreated once its point has
 * made it, so handlers can finish setting it up before the caller goes on.
 */
#include "gameplay/pieces/PiecePalette.h"

#include <algorithm>

#include "foundation/helpers/IListExtension.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/BoosterBlock.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PieceDescription.h"
#include "host/core/Random.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "player/validation/IValidationService.h"
#include "player/validation/ResourceCommands.h"

void PiecePalette::Describe(TypeBuilder<PiecePalette>& type) {
    type.Field("spawnPoints", &PiecePalette::spawnPoints);
}

void PiecePalette::AssignServices(IServiceLocator& serviceLocator) {
    validationService_ = serviceLocator.GetService<IValidationService>();
}

void PiecePalette::SpawnPieces(bool requireAllPointsEmpty) {
    if (requireAllPointsEmpty && !AreAllPointsEmpty()) return;
    std::vector<int> ids = GetCurrentPieceIds();
    for (const Ref<PieceSpawnPoint>& point : spawnPoints) {
        if (!point->isEmpty()) continue;
        const Ref<Piece> piece = point->Spawn(*pool_, ids);
        // The list grows during the deal, so that pieces dealt together differ as well. If piece 4
        // is on the palette and the first empty point gets 7, the next point is dealt with 4 and 7
        // excluded.
        ids.push_back(piece->description->Id());
        PieceCreated.Raise(*piece);
    }
}

void PiecePalette::TryFindPlaceablePiece(const std::function<bool(Piece&)>& placeableCheck) {
    // Taken before the first swap, so the ids include the piece that is about to be replaced.
    const std::vector<int> ids = GetCurrentPieceIds();
    if (spawnPoints.empty()) return;
    PieceSpawnPoint& point = *IListExtension::SelectRandomElement(spawnPoints);
    for (const Ref<PieceDescription>& alternative : pool_->GetAlternatives(ids)) {
        // Each try really replaces the piece and raises both events, so the check sees a piece
        // that the handlers have set up. If none passes, the last alternative stays on the
        // palette.
        const Ref<Piece> piece = ReplacePiece(*alternative, point);
        if (placeableCheck(*piece)) return;
    }
}

void PiecePalette::ApplyBoosters(std::vector<Ref<BlockBoosterItemDescription>> boosters) {
    IListExtension::Shuffle(boosters);
    for (std::size_t index = 0; index < spawnPoints.size(); ++index) {
        // Null entries are allowed and leave their piece as it is. With three points and the
        // boosters A, null and null, one random point draws A, and A goes unused if that point is
        // empty. The count must cover empty points too.
        const Ref<BlockBoosterItemDescription>& booster = boosters.at(index);
        const Ref<Piece>& piece = spawnPoints[index]->piece();
        if (booster && piece) UseBooster(*booster, *piece);
    }
}

void PiecePalette::UseBooster(const BlockBoosterItemDescription& boosterItem, Piece& piece) {
    // The callback holds these instead of the bare references and tests them again, so it does not
    // depend on running before this method returns.
    const Ref<Piece> target = &piece;
    const Ref<const BlockBoosterItemDescription> item = &boosterItem;
    validationService_->GetCommand<UseResourceItemValidationCommand>()->Run(boosterItem, [target, item] {
        const IBoosterBlockDescription* const booster = item ? item->boosterBlockDescription() : nullptr;
        if (target && booster) booster->Apply(*target->tilemap);
    });
}

Ref<Piece> PiecePalette::ReplacePiece(const PieceDescription& pieceDescription, PieceSpawnPoint& spawnPoint) {
    PieceReplaced.Raise(spawnPoint.piece());
    // Whoever handles the event clears the point; without a handler the old piece must still go.
    if (const Ref<Piece> old = spawnPoint.piece()) {
        old->object().Destroy();
        spawnPoint.Clear();
    }
    const Ref<Piece> piece = spawnPoint.CreatePiece(pieceDescription);
    PieceCreated.Raise(*piece);
    return piece;
}

Ref<Piece> PiecePalette::ReplacePiece(const PieceDescription& pieceDescription, int index) {
    return ReplacePiece(pieceDescription, *spawnPoints.at(index));
}

std::vector<int> PiecePalette::GetCurrentPieceIds() const {
    std::vector<int> ids;
    for (const Ref<PieceSpawnPoint>& point : spawnPoints) {
        // Relies on each piece having its description, which PieceDescription::CreatePiece sets.
        if (!point->isEmpty()) ids.push_back(point->piece()->description->Id());
    }
    return ids;
}

void PiecePalette::SetSpawnPointPosition(int index, Vec2 worldPosition) {
    spawnPoints.at(index)->transform().SetPosition(worldPosition);
}

void PiecePalette::ForAllPieces(const std::function<void(Piece&, int)>& action) const {
    for (std::size_t index = 0; index < spawnPoints.size(); ++index) {
        // The index counts points, not pieces: if the first point is empty, the first call gets 1.
        // The local copy keeps the piece at hand even if the action clears the point.
        if (const Ref<Piece> piece = spawnPoints[index]->piece()) action(*piece, static_cast<int>(index));
    }
}

bool PiecePalette::AreAllPointsEmpty() const {
    // Without spawn points this is true, while AreAnyPointsEmpty is false.
    return std::ranges::all_of(spawnPoints, [](const auto& point) { return point->isEmpty(); });
}

bool PiecePalette::AreAnyPointsEmpty() const {
    return std::ranges::any_of(spawnPoints, [](const auto& point) { return point->isEmpty(); });
}
