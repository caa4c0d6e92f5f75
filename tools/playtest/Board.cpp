/*
 * Reads the running level through its `GameManager` and turns a wish such as "slot 1 to cell (3,
 * 2)" into finger movements on the screen. `Find` comes first, because `Describe` and
 * `ScreenPointOf` use the manager's level without testing it. `ShapeOf` gives a piece's cells a
 * common origin, which the drag, the bot and the description of the palette share. `Drag` steers
 * by feedback: it moves the finger, reads from the ghost where the piece would land, and corrects
 * the aim. Nothing is kept between calls.
 */
#include "playtest/Board.h"

#include <algorithm>

#include <fmt/format.h>

#include "gameplay/blocks/Block.h"
#include "gameplay/board/GameCamera.h"
#include "gameplay/board/Level.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/TypeRegistry.h"
#include "host/graphics/Screen.h"
#include "host/scene/World.h"
#include "playtest/Playtest.h"

using namespace Corvantine::JsonText;

namespace {

/// Frames that a finger takes from the palette to the board.
constexpr int DragFrames = 8;

/// Corrections after the first aim, each one frame.
constexpr int AimCorrections = 4;

/// "CrateBlock" for the blocks that a `CrateBlockDescription` makes.
std::string KindOf(const BlockDescription& description) {
    // `typeid` on the reference gives the class of the object itself, not `BlockDescription`; a
    // class that the registry does not know is reported as "Block".
    const TypeInfo* const type = TypeRegistry::Get().Find(typeid(description));
    std::string name = type ? type->name() : "Block";
    if (name.ends_with("Description")) name.resize(name.size() - std::string_view("Description").size());
    return name;
}

JsonArray CellsOf(const std::vector<Cell>& cells) {
    JsonArray list;
    for (const Cell cell : cells) {
        const std::array<int, 2> pair{cell.x, cell.y};
        list.emplace_back(JsonArray(pair.begin(), pair.end()));
    }
    return list;
}

/// Where the ghost would put the piece's cell (0, 0), if it has a ghost over the board.
std::optional<Cell> GhostCorner(const Piece& piece) {
    // No ghost, or a ghost with no cell over the board, gives an empty answer, which `Drag` takes
    // as "no correction possible".
    if (!piece.ghost()) return std::nullopt;
    std::optional<Cell> lowest, corner;
    piece.GhostToLevelTileOperation([&](Cell ghostCell, Cell boardCell) {
        // Picks the lowest row, then the leftmost cell in it, whatever order the cells arrive in.
        // The ghost's own coordinates decide; the board cell is only carried along.
        if (!lowest || ghostCell.y < lowest->y || (ghostCell.y == lowest->y && ghostCell.x < lowest->x)) {
            lowest = ghostCell;
            corner = boardCell;
        }
        return true;
    });
    if (!corner) return std::nullopt;
    // The lowest cell of the lowest row need not be the bounding box's corner.
    const std::vector<Cell> shape = Board::ShapeOf(piece);
    // The same ordering as for the ghost, so that both name the same cell of the piece. With the
    // shape (1, 0), (0, 1), (1, 1) the first cell is (1, 0); if the board cell under it is (4, 2),
    // the corner is (3, 2), although the piece has no cell there.
    const auto first =
        std::ranges::min(shape, [](Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return *corner - first;
}

Vec2 ScreenPointOfWorld(const GameManager& gameManager, Vec2 world) {
    return gameManager.gameCamera->WorldToScreenPosition(world);
}

} // namespace

Ref<GameManager> Board::Find() {
    const Ref<GameManager> gameManager = World::Get().Find<GameManager>();
    // A manager without a level counts as no manager, so callers may use `level()` on what they
    // get.
    return gameManager && gameManager->level() ? gameManager : Ref<GameManager>();
}

bool Board::TakesInput(const GameManager& gameManager) {
    // The burning pieces of a continue are dealt ready to be dragged, before the board's next turn.
    if (!gameManager.isRunning() || (!gameManager.allowInteraction() && !gameManager.currentContinue()))
        return false;
    // One piece that can be picked up is enough; the other slots may be empty.
    for (int slot = 0; slot < PiecePalette::Size; ++slot) {
        const Ref<Piece> piece = PieceAt(gameManager, slot);
        if (piece && piece->isInitialised() && piece->allowInteraction && !piece->isDragging()) return true;
    }
    return false;
}

bool Board::HasEnded(const GameManager& gameManager) {
    // This is also true before a level runs; that one was set up is known from `Find`, which
    // callers ask first.
    return !gameManager.isRunning();
}

Ref<Piece> Board::PieceAt(const GameManager& gameManager, int slot) {
    const PiecePalette& palette = *gameManager.piecePalette;
    // The palette may have fewer points than the slots that callers loop over; the rest read as
    // empty. The test for a negative slot has to come before the indexing.
    if (slot < 0 || slot >= static_cast<int>(palette.spawnPoints.size())) return {};
    const Ref<PieceSpawnPoint>& point = palette.spawnPoints[slot];
    return point ? point->piece() : Ref<Piece>();
}

std::vector<Cell> Board::ShapeOf(const Piece& piece) {
    const Tilemap& tiles = *piece.tilemap;
    std::vector<Cell> cells;
    // The bounds are a rectangle and may take in cells without a tile, which are no part of the
    // piece.
    for (const Cell cell : tiles.cellBounds()) {
        if (tiles.HasTile(cell)) cells.push_back(cell);
    }
    if (cells.empty()) return cells;
    // The corner takes the smallest x and the smallest y separately. Tiles at (2, 5) and (3, 4)
    // give the corner (2, 4) and the shape (0, 1), (1, 0).
    Cell corner = cells.front();
    for (const Cell cell : cells) corner = glm::min(corner, cell);
    for (Cell& cell : cells) cell -= corner;
    return cells;
}

Vec2 Board::ScreenPointOf(const GameManager& gameManager, Cell cell) {
    return ScreenPointOfWorld(gameManager, gameManager.level()->tilemap->CellCenterToWorld(cell));
}

void Board::Drag(Playtest& playtest, int slot, Cell target) {
    const Ref<GameManager> gameManager = Find();
    if (!gameManager) throw PlaytestException("No level is being played.");
    const Ref<Piece> piece = PieceAt(*gameManager, slot);
    if (!piece) throw PlaytestException(fmt::format("There is no piece in slot {}.", slot));

    // Aim the middle of the piece at the middle of the cells that it would cover there; the game holds the
    // piece above the finger, which the corrections take care of.
    const std::vector<Cell> shape = ShapeOf(*piece);
    Vec2 sum{0, 0};
    for (const Cell cell : shape) sum += gameManager->level()->tilemap->CellCenterToWorld(target + cell);
    const Vec2 from = ScreenPointOfWorld(*gameManager, piece->center());
    Vec2 aim = ScreenPointOfWorld(*gameManager, sum / static_cast<float>(shape.size()));

    playtest.Press(from);
    // Counting from 1 to `DragFrames` makes the first move an eighth of the way and the last one
    // land exactly on `aim`.
    for (int frame = 1; frame <= DragFrames && piece; ++frame)
        playtest.MoveTo(glm::mix(from, aim, static_cast<float>(frame) / DragFrames));
    // The step on the screen for one cell to the right and one up, with its signs, so it holds
    // whichever way the screen's y runs. If it is (48, -48), a miss of (1, 2) cells shifts the aim
    // by (48, -96).
    const Vec2 cellStep = ScreenPointOf(*gameManager, {1, 1}) - ScreenPointOf(*gameManager, {0, 0});
    for (int correction = 0; correction < AimCorrections && piece && piece->isDragging(); ++correction) {
        const std::optional<Cell> corner = GhostCorner(*piece);
        // An empty corner is not equal to any target, so this ends the loop only when the ghost is
        // in place.
        if (corner == target) break;
        const Vec2 miss = corner ? Vec2(target - *corner) : Vec2(0, 0);
        if (!corner) break;
        aim += miss * cellStep;
        playtest.MoveTo(aim);
    }
    // The finger is lifted even when the corrections ran out or the ghost was lost, so that the
    // press does not stay down. The caller is not told whether the piece landed.
    playtest.Release(aim);
}

JsonObject Board::Describe(const GameManager& gameManager) {
    const Level& level = *gameManager.level();
    JsonArray cells;
    for (const Cell cell : level.field()) {
        const std::shared_ptr<Block> block = gameManager.GetBlock(cell);
        // Cells without a block are left out, so a reader has to go by `x` and `y`, not by the
        // position in the list.
        if (!block) continue;
        JsonObject entry;
        entry["x"] = cell.x;
        entry["y"] = cell.y;
        entry["kind"] = KindOf(block->description());
        entry["state"] = block->tileIndex();
        if (const std::shared_ptr<Block> pickup = gameManager.GetPickup(cell))
            entry["pickup"] = KindOf(pickup->description());
        cells.push_back(std::move(entry));
    }
    JsonArray palette;
    for (int slot = 0; slot < PiecePalette::Size; ++slot) {
        const Ref<Piece> piece = PieceAt(gameManager, slot);
        // An empty slot is written as null rather than skipped: the index in this list stays the
        // slot number that `Drag` takes.
        if (piece)
            palette.emplace_back(CellsOf(ShapeOf(*piece)));
        else
            palette.emplace_back(nullptr);
    }
    JsonArray targets;
    for (const auto& target : gameManager.targetsManager().targets()) {
        const LevelTargetDefinition& definition = target->description();
        JsonObject entry;
        entry["kind"] = definition.blockDescription ? KindOf(*definition.blockDescription) : "";
        entry["collected"] = target->collected();
        entry["amount"] = definition.amount;
        targets.push_back(std::move(entry));
    }
    JsonObject answer;
    answer["running"] = gameManager.isRunning();
    answer["cells"] = std::move(cells);
    answer["palette"] = std::move(palette);
    answer["targets"] = std::move(targets);
    return answer;
}
