#pragma once

#include <vector>

#include "gameplay/pieces/Ghost.h"
#include "host/core/Event.h"

class BlockDescription;
class GameCamera;
class PieceDescription;
class PieceSpawnPoint;

/// A shape that waits on the palette until the player drags it onto the board. It only reports the drop; the
/// `GameManager` decides what comes of it.
class Piece final : public TiledObject {
public:
    static void Describe(TypeBuilder<Piece>& type);

    static constexpr float SpawnPointScale = 0.5f;

    /// In viewport units, from the middle of its cells.
    static constexpr float PieceHitRadius = 0.125f;
    static constexpr Color PlaceableColor{1, 1, 1, 1};
    static constexpr Color UnPlaceableColor{1, 1, 1, 0.35f};

    Event<Piece&> Picked;

    /// Every frame of a drag.
    Event<Piece&> Moved;

    // Let go where it fits, and where it does not.
    Event<Piece&> Placed;
    Event<Piece&> Blocked;

    Ref<Ghost> ghostPrefab;
    Ref<const PieceDescription> description;

    // The game manager sets these three as the piece is dealt.
    Ref<const BlockDescription> blockDescription;
    Ref<GameCamera> gameCamera;
    Ref<Level> level;

    bool allowInteraction = true;

    /// It can be picked even under a view, such as a tutorial's.
    bool interactThroughUI = false;

    const Ref<Ghost>& ghost() const { return ghost_; }
    const Ref<PieceSpawnPoint>& spawnPoint() const { return spawnPoint_; }

    /// In the middle of the cells; it holds the effects that move with the piece.
    const Ref<SceneObject>& fxContainer() const { return fxContainer_; }

    /// The tile that the piece was made with.
    const Ref<Tile>& tileTemplate() const { return tileTemplate_; }
    const std::vector<Cell>& restrictions() const { return restrictions_; }
    bool isDragging() const { return isDragging_; }
    bool isInitialised() const { return isInitialised_; }
    Vec2 offsetScaled() const;

    /// The middle of its cells, in the world.
    Vec2 center() const;

    void Init(PieceSpawnPoint& spawnPoint);
    void TakeFromSpawnPoint();
    void ReturnToSpawnPoint();

    /// Puts the middle of its cells there, and snaps the ghost.
    void SetPosition(Vec2 target);

    /// Leaves the ghost at that cell.
    bool CanBePlacedAt(Cell cell);

    // These three ask about where the ghost is now.
    bool HasGhostAtLevelTile(Cell cell) const;
    bool IsDropAreaClear() const;
    bool IsWithinLevelBounds() const;

    /// Calls `callback(ghost cell, board cell)` for each cell of the ghost, until one gives false.
    template <class Callback>
    bool GhostToLevelTileOperation(Callback callback) const {
        const Tilemap& cells = *ghost_->tilemap;
        for (const Cell cell : cells.cellBounds()) {
            if (cells.HasTile(cell) && !callback(cell, BoardCellUnder(cell))) return false;
        }
        return true;
    }

    /// Once any cell is listed, the piece may land only on listed cells.
    void AddRestriction(Cell cell);
    void ClearRestriction() { restrictions_.clear(); }

    void ReplaceBlocks(const BlockDescription& kind);
    void SetPlaceability(bool placeable) { tilemap->color = placeable ? PlaceableColor : UnPlaceableColor; }
    bool ContainsTile(const Ref<Tile>& tile) const;
    bool IsInputClear() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Puts a dragged piece back: no turn may start while the game is away, and the release may never come.
    void OnApplicationPause(bool isPaused) override;

    void CreateGhost();
    void RefreshGhost(const Ref<Tile>& tile) { ghost_->Copy(*tilemap, tile); }
    Cell BoardCellUnder(Cell ghostCell) const;

    bool IsBeingPicked() const;
    void StartDrag();
    void ContinueDrag();
    void EndDrag();

    Ref<Ghost> ghost_;
    Ref<PieceSpawnPoint> spawnPoint_;
    Ref<SceneObject> fxContainer_;
    Ref<Tile> tileTemplate_;
    std::vector<Cell> restrictions_;
    bool isDragging_ = false;
    bool isInitialised_ = false;
};
