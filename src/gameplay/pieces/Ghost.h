#pragma once

#include <optional>

#include "gameplay/board/TiledObject.h"

class Level;

/// The copy of a piece that snaps to the board, and shows by its tiles whether the piece may land there.
class Ghost final : public TiledObject {
public:
    static void Describe(TypeBuilder<Ghost>& type);

    Ref<Tile> invalidTileTemplate;
    Ref<Tile> validTileTemplate;

    std::optional<bool> isValid() const { return isValid_; }

    /// Takes the cells of `shape`, all showing `tile`.
    void Copy(const Tilemap& shape, const Ref<Tile>& tile);

    /// Snaps to the nearest cell's corner.
    void SetPosition(Vec2 target, const Level& level);
    void SetValid(bool valid);
    void SetVisible(bool visible);

private:
    std::optional<bool> isValid_;
};
