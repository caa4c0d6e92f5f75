/*
 * Lets the player drag a piece and reports the pick, the moves and the drop as events, while a
 * ghost marks the cells where it would land. Init has to come first, since it creates the ghost,
 * and OnUpdate does nothing before that or without a camera and a level. Moving the piece snaps
 * the ghost, and the placement tests then read the ghost's cells, so they answer for wherever the
 * ghost was last put. On release the piece stays where it is until a handler of Placed or Blocked
 * moves it.
 */
#include "gameplay/pieces/Piece.h"

#include <algorithm>

#include "foundation/objects/InputUtils.h"
#include "gameplay/blocks/BlockDescription.h"
#include "gameplay/board/GameCamera.h"
#include "gameplay/board/Level.h"
#include "gameplay/pieces/PieceSpawnPoint.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/tiles/TilemapRenderer.h"
#include "host/scene/SceneObject.h"

void Piece::Describe(TypeBuilder<Piece>& type) {
    type.Base<TiledObject>()
        .Field("ghostPrefab", &Piece::ghostPrefab)
        .Field("allowInteraction", &Piece::allowInteraction)
        .Field("interactThroughUI", &Piece::interactThroughUI);
}

Vec2 Piece::offsetScaled() const {
    // Takes the x scale for both axes, so the piece must be scaled evenly. At scale 0.5 an offset
    // of (1, 1.5) becomes (0.5, 0.75).
    return offset() * transform().localScale().x;
}

Vec2 Piece::center() const {
    return transform().position() + offsetScaled();
}

void Piece::Init(PieceSpawnPoint& spawnPoint) {
    spawnPoint_ = &spawnPoint;
    isInitialised_ = true;
    CreateGhost();
}

void Piece::TakeFromSpawnPoint() {
    transform().SetLocalScale(Vec2(1));
}

void Piece::ReturnToSpawnPoint() {
    if (ghost_) ghost_->SetVisible(false);
    // The scale comes first because SetPosition subtracts the offset at the current scale. With an
    // offset of 1 and the steps reversed, the piece would end up half a unit away from the middle
    // of its point.
    transform().SetLocalScale(Vec2(SpawnPointScale));
    if (spawnPoint_) SetPosition(spawnPoint_->transform().position());
}

void Piece::SetPosition(Vec2 target) {
    const Vec2 origin = target - offsetScaled();
    transform().SetPosition(origin);
    if (ghost_ && level) ghost_->SetPosition(origin, *level);
}

// Moves the ghost but not the piece, so a search can try many cells in a row. The ghost and the
// level must both exist by then.
bool Piece::CanBePlacedAt(Cell cell) {
    ghost_->transform().SetPosition(level->tilemap->CellToWorld(cell));
    return IsWithinLevelBounds() && IsDropAreaClear();
}

bool Piece::HasGhostAtLevelTile(Cell cell) const {
    if (!ghost_ || !level) return false;
    const Tilemap& cells = *ghost_->tilemap;
    // Goes through the middle of the cell, since a corner lies on the border of several cells and
    // could land in a neighbour.
    return cells.HasTile(cells.WorldToCell(level->tilemap->CellCenterToWorld(cell)));
}

bool Piece::IsDropAreaClear() const {
    return GhostToLevelTileOperation([this](Cell, Cell boardCell) {
        if (!restrictions_.empty() && std::ranges::find(restrictions_, boardCell) == restrictions_.end())
            return false;
        const Ref<Tile> tile = level->tilemap->GetTile(boardCell);
        // An empty board cell is free. An occupied one passes only if the piece's block kind may
        // overwrite that tile, so without a block kind any tile blocks the drop.
        return !tile || (blockDescription && blockDescription->CanOverWriteTile(tile));
    });
}

bool Piece::IsWithinLevelBounds() const {
    return GhostToLevelTileOperation(
        [this](Cell, Cell boardCell) { return level->IsWithinBounds(boardCell); });
}

void Piece::AddRestriction(Cell cell) {
    if (std::ranges::find(restrictions_, cell) == restrictions_.end()) restrictions_.push_back(cell);
}

void Piece::ReplaceBlocks(const BlockDescription& kind) {
    blockDescription = &kind;
    const Ref<Tile> tile = kind.tileTypes.empty() ? Ref<Tile>() : kind.tileTypes.front();
    ReplaceTiles(tile);
    // Comes after ReplaceTiles, because the ghost copies its cells from the piece's tile map.
    RefreshGhost(tile);
}

bool Piece::ContainsTile(const Ref<Tile>& tile) const {
    const CellBounds bounds = tilemap->cellBounds();
    return std::any_of(bounds.begin(), bounds.end(), [&](Cell cell) {
        const Ref<Tile> own = tilemap->GetTile(cell);
        // Gaps in the bounds give a null tile, and without the first test a search for null would
        // match them.
        return own && own == tile;
    });
}

bool Piece::IsInputClear() const {
    return interactThroughUI || InputUtils::IsPrimaryPointerClearFromUI();
}

void Piece::OnCreate() {
    TiledObject::OnCreate();
    for (const Cell cell : tilemap->cellBounds()) {
        // An assignment, not a comparison: it keeps the first tile found, or null if the map is
        // empty.
        if ((tileTemplate_ = tilemap->GetTile(cell))) break;
    }
    fxContainer_ = SceneObject::Create("FXContainer", &object());
    fxContainer_->transform().SetLocalPosition(offset());
}

void Piece::OnUpdate() {
    if (!isInitialised_ || !gameCamera || !level) return;
    // The end comes before the start, so a release and a new press in the same frame count as two
    // drags. A released piece is not moved again first, and the drop is judged where the ghost
    // last stood.
    if (isDragging_ && InputUtils::IsPrimaryPointerUp()) EndDrag();
    if (!isDragging_ && allowInteraction && InputUtils::IsPrimaryPointerDown() && IsBeingPicked() &&
        IsInputClear())
        StartDrag();
    // In the frame of the press too, so that the piece is in the finger's hand at once.
    if (isDragging_) ContinueDrag();
}

void Piece::OnApplicationPause(bool isPaused) {
    if (!isPaused || !isDragging_) return;
    // Cleared before the event, so that handlers see the drag as over and OnUpdate does not end it
    // a second time.
    isDragging_ = false;
    Blocked.Raise(*this);
}

void Piece::OnDestroy() {
    if (ghost_) ghost_->object().Destroy();
}

// The ghost is placed beside the piece, under the same parent, so it can stay on the grid while
// the piece follows the finger. For the same reason it does not go with the piece, and OnDestroy
// removes it separately.
void Piece::CreateGhost() {
    if (ghost_) ghost_->object().Destroy();
    ghost_ = ghostPrefab->object().Clone(object().parent())->GetComponent<Ghost>();
    RefreshGhost(tileTemplate_);
    ghost_->SetVisible(false);
}

Cell Piece::BoardCellUnder(Cell ghostCell) const {
    return level->tilemap->WorldToCell(ghost_->tilemap->CellCenterToWorld(ghostCell));
}

bool Piece::IsBeingPicked() const {
    const Vec2 pointer = gameCamera->GetViewportInputPos();
    const Vec2 middle = gameCamera->WorldToViewportPosition(center());
    // Both points are in viewport units, so the reach does not depend on the camera's zoom. A
    // pointer at (0.50, 0.20) picks a piece centred at (0.58, 0.26), as the distance is 0.1.
    return glm::distance(pointer, middle) < PieceHitRadius;
}

void Piece::StartDrag() {
    isDragging_ = true;
    TakeFromSpawnPoint();
    Picked.Raise(*this);
}

void Piece::ContinueDrag() {
    const Vec2 finger = gameCamera->GetWorldInputPos();
    SetPosition({finger.x, finger.y + gameCamera->inputOffset()});
    Moved.Raise(*this);
    // The handlers may have dropped or destroyed the piece.
    if (!isDragging_ || !ghost_) return;
    const bool isWithin = IsWithinLevelBounds();
    ghost_->SetVisible(isWithin);
    ghost_->SetValid(isWithin && IsDropAreaClear());
}

void Piece::EndDrag() {
    isDragging_ = false;
    if (IsDropAreaClear() && IsWithinLevelBounds()) {
        Placed.Raise(*this);
    } else {
        Blocked.Raise(*this);
    }
}
