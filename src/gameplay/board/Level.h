#pragma once

#include <optional>

#include "gameplay/board/TiledObject.h"

class LevelDescription;

/// The board in the scene. Its tile map holds the playing field inside a ring of walls, one cell thick; a
/// second map holds the pickups that lie under the blocks.
class Level final : public TiledObject {
public:
    static void Describe(TypeBuilder<Level>& type);

    Ref<const LevelDescription> description;
    Ref<Tilemap> pickupTilemap;

    /// What the ring's cells show, once the level is up: the board's frame stands in its place.
    Ref<Tile> ringTile;
    Ref<TilemapRenderer> pickupTilemapRenderer;

    // The ring's lower-left and upper-right cells.
    Cell minPos() const { return minPos_.value(); }
    Cell maxPos() const { return maxPos_.value(); }

    Vec2 minWorldPosition() const { return tilemap->CellCenterToWorld(minPos()); }

    /// False on the ring.
    bool IsWithinBounds(Cell cell) const;

    /// Whole numbers from `first` up to `last`, both included. A std::views::iota would do, but clang, which
    /// scripts/tidy runs, cannot read the standard library's one.
    struct Positions {
        struct Iterator {
            using value_type = int;
            using difference_type = int;

            int position;

            int operator*() const { return position; }
            Iterator& operator++() {
                ++position;
                return *this;
            }
            Iterator operator++(int) { return {position++}; }
            bool operator==(const Iterator&) const = default;
        };

        int first, last;

        Iterator begin() const { return {first}; }
        Iterator end() const { return {last + 1}; }
    };

    // The ring's columns and rows are among these.
    Positions XPositions() const { return {minPos().x, maxPos().x}; }
    Positions YPositions() const { return {minPos().y, maxPos().y}; }

    /// The cells inside the ring.
    CellBounds field() const { return {minPos() + 1, maxPos()}; }

private:
    void OnCreate() override;
    void FindMinMaxCellPositions();
    void DrawRing();

    std::optional<Cell> minPos_;
    std::optional<Cell> maxPos_;
};
