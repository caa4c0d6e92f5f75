#pragma once

#include <optional>
#include <vector>

#include "foundation/json/Json.h"
#include "host/core/Math.h"
#include "host/core/Ref.h"

class GameManager;
class Piece;
class Playtest;

/// What a player can see of the level that is being played, and the two things a finger does to it.
namespace Board {

/// The level's manager, once a level has been set up; empty outside the puzzle.
Ref<GameManager> Find();

/// The board takes a drag now: the level runs, no turn is resolving, and a piece waits on the palette.
bool TakesInput(const GameManager& gameManager);

/// The level was set up, and has been won, lost or quit.
bool HasEnded(const GameManager& gameManager);

/// The piece on palette point `slot` (from 0), or empty.
Ref<Piece> PieceAt(const GameManager& gameManager, int slot);

/// A piece's cells, as offsets from the lower-left corner of its bounding box.
std::vector<Cell> ShapeOf(const Piece& piece);

/// The middle of a board cell, in screen pixels.
Vec2 ScreenPointOf(const GameManager& gameManager, Cell cell);

/// Holds palette piece `slot` so that its cell (0, 0) is over board cell `target`, as the ghost shows it,
/// and lets go. Where the piece does not fit it goes back, as it would under a finger.
void Drag(Playtest& playtest, int slot, Cell target);

/// The `level` field of the state.
Corvantine::JsonText::JsonObject Describe(const GameManager& gameManager);

} // namespace Board
