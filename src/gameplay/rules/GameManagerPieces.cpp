// The game manager's side of the pieces: taking them off the palette, and the search for a place where one
// fits.

#include <limits>

#include "gameplay/board/Level.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/pieces/PieceSpawnPoint.h"
#include "gameplay/rules/GameManager.h"
#include "host/scene/SceneObject.h"

// The handlers, the spawn point and currentPiece_ let go of the piece before its object is
// destroyed, so none of them is left pointing at it. The Ref comes by value, so clearing the spawn
// point does not empty it midway.
void GameManager::RemovePiece(Ref<Piece> piece) {
    if (!piece) return;
    piece->Placed.Unsubscribe(Owner(this));
    piece->Blocked.Unsubscribe(Owner(this));
    piece->Moved.Unsubscribe(Owner(this));
    if (const Ref<PieceSpawnPoint>& point = piece->spawnPoint()) point->Clear();
    if (currentPiece_ == piece) currentPiece_ = {};
    piece->object().Destroy();
}

void GameManager::RemoveAllPieces() {
    if (!piecePalette) return;
    for (const Ref<PieceSpawnPoint>& point : piecePalette->spawnPoints) {
        // An empty point needs no test of its own, since RemovePiece ignores a null piece.
        if (point) RemovePiece(point->piece());
    }
}

// False also with no palette or with every point empty, not only when the pieces do not fit.
bool GameManager::CanAnyPieceBePlaced() const {
    if (!piecePalette) return false;
    for (const Ref<PieceSpawnPoint>& point : piecePalette->spawnPoints) {
        if (point && !point->isEmpty() && CanBePlaced(point->piece())) return true;
    }
    return false;
}

std::optional<Cell> GameManager::GetPlaceablePosition(Ref<Piece> piece) const {
    const std::vector<Cell> found = FindPlaceablePositions(piece, 1);
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::vector<Cell> GameManager::GetAllPlaceablePositions(Ref<Piece> piece) const {
    // The largest size_t serves as no limit.
    return FindPlaceablePositions(piece, std::numeric_limits<std::size_t>::max());
}

void GameManager::HighlightPlaceablePieces() {
    if (!piecePalette) return;
    // A copy, since a handler may deal or take pieces.
    const std::vector<Ref<PieceSpawnPoint>> points = piecePalette->spawnPoints;
    for (const Ref<PieceSpawnPoint>& point : points) {
        const Ref<Piece> piece = point ? point->piece() : Ref<Piece>();
        if (!piece) continue;
        const bool placeable = CanBePlaced(piece);
        piece->SetPlaceability(placeable);
        PlaceabilityChanged.Raise(*piece, placeable);
    }
}

// Though const, this takes the piece off its spawn point for the tests and puts it back
// afterwards, so no return may come between the two calls.
std::vector<Cell> GameManager::FindPlaceablePositions(const Ref<Piece>& piece, std::size_t limit) const {
    std::vector<Cell> found;
    if (!piece || !level_) return found;
    piece->TakeFromSpawnPoint();
    // Column by column, ring included.
    for (const int x : level_->XPositions()) {
        for (const int y : level_->YPositions()) {
            // Once the limit is reached the loops run on, but CanBePlacedAt is no longer called.
            // With limit 1 the first fit is the only one listed.
            if (found.size() < limit && piece->CanBePlacedAt({x, y})) found.push_back({x, y});
        }
    }
    piece->ReturnToSpawnPoint();
    return found;
}
