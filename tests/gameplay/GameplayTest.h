#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gameplay/rules/GameManager.h"
#include "support/HostTest.h"

class BlockDescription;
class LevelDescription;
class Piece;
class PieceDescription;

/// A level of the real game, with its shipped blocks and pieces, on a board that the test draws.
///
/// The game starts as it does for a new player, up to the home screen, so every service and command is
/// there. `StartLevel` then puts a board of its own into the scene and starts the level on it, with the
/// game manager, palette, display, camera and rewardlet managers that a level needs, and no screen.
///
///     TEST_F(GameplayTest, AFullRowClears) {
///         StartLevel({.board = "#####\n"
///                              "#...#\n"
///                              "#oo.#\n"
///                              "#####"});
///         Give(0, "o");
///         EXPECT_TRUE(Drop(0, {3, 1}));
///         EXPECT_EQ(Rows(), "#####\n"
///                           "#...#\n"
///                           "#...#\n"
///                           "#####");
///     }
///
/// Boards and pieces are rows, top first, in the characters of `BalanceData/Blocks/Legend`, a board's ring of
/// walls included; the lower-left cell is (0, 0). A dot is an empty cell.
class GameplayTest : public HostTest {
protected:
    struct Board {
        std::string_view board;

        /// Drawn on the pickup map, over the same cells.
        std::string_view pickups = {};

        /// Block kinds by their name under `BalanceData/Blocks`, with the amount to collect.
        std::vector<std::pair<std::string, int>> targets = {};

        /// The pool, one copy of each shape; without any, a single cell, a domino and a column of two.
        std::vector<std::string_view> pieces = {};

        LineDetectionRule rule = LineDetectionRule::GoThroughWalls;
    };

    GameplayTest();
    ~GameplayTest() override;

    /// Stops the game. A fixture that derives from this one and overrides it calls it last.
    void TearDown() override;

    /// Runs until the level is ready for the first drop.
    GameManager& StartLevel(const Board& board);

    /// Puts a piece of that shape on palette point `slot` (from 0), in place of whatever was there.
    Piece& Give(int slot, std::string_view shape);

    /// Lets go of palette piece `slot` with its lower-left cell over board cell `cell`, as a finger would at
    /// the end of a drag, and runs until the turn has ended. False, with nothing changed, where it does not
    /// fit.
    bool Drop(int slot, Cell cell);

    /// Runs frames until the board takes input again or the level has ended.
    void Settle();

    /// The main map as it stands, in the characters of the legend.
    std::string Rows() const;
    std::string PickupRows() const;

    /// The piece on palette point `slot`, or null.
    Piece* PieceAt(int slot) const;

    /// A shipped block kind, by its name under `BalanceData/Blocks`.
    BlockDescription& Kind(std::string_view name) const;

    /// A piece of that shape, which the test owns.
    PieceDescription& PieceOf(std::string_view shape);

    GameManager& game() const { return *game_; }
    const LevelDescription& level() const { return *level_; }

private:
    std::string RowsOf(const Tilemap& tilemap) const;

    Ref<GameManager> game_;
    std::unique_ptr<LevelDescription> level_;
    std::vector<std::unique_ptr<PieceDescription>> pieces_;
};
