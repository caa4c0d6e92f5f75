/*
 * Checks a level's content and stops at the first mistake with an error that points to its place.
 * CheckLevel goes from the legend to the targets, the board, the pickups and the pieces, since
 * later checks build on earlier ones. The legend tells the kind of each tile, the pickups are
 * measured against the board, and each piece is tried on the board last of all.
 */
#include "gameplay/board/LevelCheck.h"

#include <algorithm>

#include <fmt/format.h>

#include "gameplay/blocks/BlockDescription.h"
#include "gameplay/blocks/BlockLegend.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/pieces/PieceDescription.h"

namespace {

/// The rows are written top first, and a block of text starts on the line after its key.
[[noreturn]] void FailInRow(const LevelDescription& level, std::string_view field, const TileCells& cells,
                            Cell cell, std::string_view message) {
    DataNode place = level.PlaceOf(field);
    // A field that has no place in a file is reported at the level's id.
    if (!place.file) place = level.PlaceOf("id");
    // With rows from y 0 up to 9, max.y is 10: a mistake at y 9 adds 1 and lands on the line after
    // the key, and one at y 7 adds 3. Text without a closing line break keeps the key's own line.
    if (place.text.ends_with('\n')) place.line += 1 + (cells.bounds().max.y - 1 - cell.y);
    // Columns count from 1 at the left and rows from 1 at the top, so in that example y 9 is row
    // 1.
    place.Fail(fmt::format("{} (column {} of row {})", message, cell.x - cells.bounds().min.x + 1,
                           cells.bounds().max.y - cell.y));
}

[[noreturn]] void FailAt(const LevelDescription& level, std::string_view field, std::string_view message) {
    const DataNode& place = level.PlaceOf(field);
    (place.file ? place : level.PlaceOf("id")).Fail(message);
}

std::string NameOf(const BlockDescription* kind) {
    return kind ? kind->name() : "no block kind";
}

// The upper bound is exclusive, so the last column is max.x - 1 and the top row max.y - 1.
bool IsRing(const CellBounds& bounds, Cell cell) {
    return cell.x == bounds.min.x || cell.y == bounds.min.y || cell.x == bounds.max.x - 1 ||
           cell.y == bounds.max.y - 1;
}

void CheckTargets(const LevelDescription& level) {
    if (level.targets.empty()) FailAt(level, "targets", "a level needs a target, or it can never be won");
    for (const LevelTargetDefinition& target : level.targets) {
        if (!target.blockDescription || target.amount <= 0)
            FailAt(level, "targets", "each target needs a block kind and an amount above 0");
    }
}

void CheckBoard(const LevelDescription& level, const BlockLegend& legend) {
    const TileCells& board = level.board;
    const CellBounds bounds = board.bounds();
    // With fewer than 3 cells in either direction, all of them would be on the ring.
    if (bounds.width() < 3 || bounds.height() < 3)
        FailAt(level, "board", "a board needs a ring of walls around at least one cell");
    for (const Cell cell : bounds) {
        const Ref<Tile> tile = board.Get(cell);
        // Null both for a cell without a tile and for a tile of no listed kind. The ring accepts
        // neither; inside it the first is a free cell, and only the second is a mistake.
        const BlockDescription* const kind = tile ? legend.KindOf(tile) : nullptr;
        if (IsRing(bounds, cell)) {
            if (!tile || kind == nullptr || kind->isEmpty || kind->isClearable)
                FailInRow(level, "board", board, cell,
                          fmt::format("the ring of walls is broken: found {}, where a kind that is neither "
                                      "empty nor clearable belongs",
                                      tile ? NameOf(kind) : "an empty cell"));
        } else if (tile && kind == nullptr) {
            FailInRow(level, "board", board, cell,
                      fmt::format("the tile {} belongs to none of the legend's block kinds", tile->name()));
        } else if (kind && kind->isPickup) {
            FailInRow(level, "board", board, cell,
                      fmt::format("{} is a pickup, and belongs on the pickups", kind->name()));
        }
    }
}

void CheckPickups(const LevelDescription& level, const BlockLegend& legend) {
    // A level without pickups passes: empty bounds skip the size test and give the loop nothing to
    // visit.
    const TileCells& pickups = level.pickups;
    const CellBounds board = level.board.bounds();
    // Rows are written top first, so rows of another size would stand somewhere else than they seem to.
    if (!pickups.bounds().isEmpty() && pickups.bounds() != board)
        FailAt(
            level, "pickups",
            fmt::format("the pickups need the board's {} rows of {}, over the same cells; found {} of {}",
                        board.height(), board.width(), pickups.bounds().height(), pickups.bounds().width()));
    const CellBounds field{board.min + 1, board.max - 1};
    for (const Cell cell : pickups.bounds()) {
        const Ref<Tile> tile = pickups.Get(cell);
        if (!tile) continue;
        const BlockDescription* const kind = legend.KindOf(tile);
        // Tiles of an empty kind are let through, so they can fill the gaps between pickups.
        if (!kind || (!kind->isPickup && !kind->isEmpty))
            FailInRow(level, "pickups", pickups, cell,
                      fmt::format("{} is not a pickup, and belongs on the board", NameOf(kind)));
        // The pickups cover the same cells as the board, ring included, so the size test alone
        // does not keep them off the walls.
        if (!field.Contains(cell))
            FailInRow(level, "pickups", pickups, cell, "a pickup must lie inside the ring of walls");
    }
}

/// Whether a cell of the piece may land on this cell of the board as laid out.
bool IsFree(const LevelDescription& level, const BlockLegend& legend, const BlockDescription* pieceKind,
            Cell cell) {
    const Ref<Tile> tile = level.board.Get(cell);
    if (!tile) return true;
    const BlockDescription* const kind = legend.KindOf(tile);
    // A filled cell still counts as free if the piece's kind can overwrite its tile.
    return (kind && kind->isEmpty) || (pieceKind && pieceKind->CanOverWriteTile(tile));
}

// Tries the piece at each origin on the board and stops at the first that fits. The shape is taken
// as drawn, and is not turned.
bool FitsSomewhere(const LevelDescription& level, const BlockLegend& legend, const PieceDescription& piece) {
    const CellBounds board = level.board.bounds();
    const CellBounds field{board.min + 1, board.max - 1};
    std::vector<Cell> cells;
    const BlockDescription* pieceKind = nullptr;
    for (const Cell cell : piece.shape.bounds()) {
        const Ref<Tile> tile = piece.shape.Get(cell);
        if (!tile) continue;
        cells.push_back(cell);
        // The first kind found among the tiles stands for the whole piece when IsFree asks what it
        // can overwrite.
        if (!pieceKind) pieceKind = legend.KindOf(tile);
    }
    // Origins on the ring are tried too: a shape whose cells start at x 1 lies inside the field
    // when its origin is in column 0.
    for (const Cell origin : board) {
        const bool fits = std::ranges::all_of(cells, [&](Cell cell) {
            return field.Contains(origin + cell) && IsFree(level, legend, pieceKind, origin + cell);
        });
        if (fits) return true;
    }
    return false;
}

void CheckFirstDeal(const LevelDescription& level, const BlockLegend& legend) {
    // The deal is not checked when the level starts, and any piece of the pool may be in it.
    for (const LevelPieceDefinition& definition : level.pieces) {
        // Each piece is tried alone on the board as laid out, so passing does not mean that a
        // whole deal fits together.
        if (!FitsSomewhere(level, legend, *definition.pieceDescription))
            FailAt(level, "pieces",
                   fmt::format("there is no room on the board for {}, which the first deal may hold",
                               definition.pieceDescription->name()));
    }
}

} // namespace

void CheckLevel(const LevelDescription& level) {
    if (!level.levelPrefabAssetReference.isValid())
        FailAt(level, "levelPrefabAssetReference", "a level needs a layout");
    // The checks below take the legend by reference, so it has to be there before they run.
    if (!level.legend) FailAt(level, "legend", "a level needs the legend in which its board is drawn");
    CheckTargets(level);
    CheckBoard(level, *level.legend);
    CheckPickups(level, *level.legend);
    try {
        level.pieces.Check();
    } catch (const ContentException& mistake) {
        // Keeps the message, but reports it at the level's own pieces field.
        FailAt(level, "pieces", mistake.what());
    }
    CheckFirstDeal(level, *level.legend);
}
