/*
 * Plays a level by greedy search, one drop at a time. `Autoplay` waits until the board takes
 * input, `ChooseMove` copies the board into a `View` and tries each piece at each corner where it
 * fits, and `Score` rates the board that each drop would leave. The best move goes to
 * `Board::Drag`, which performs it with the finger. The view is built anew for each turn, so no
 * plan or guess about the last drop is carried over.
 */
#include "playtest/Bot.h"

#include <algorithm>
#include <optional>

#include "gameplay/blocks/Block.h"
#include "gameplay/board/Level.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "playtest/Board.h"
#include "playtest/Playtest.h"

using namespace Corvantine::JsonText;

namespace {

/// More drops than any level needs: a bot that gets here is stuck.
constexpr int MoveLimit = 1000;

// What a move is worth. A cleared line matters most, a block towards a target next, and a dead palette is
// the worst outcome there is.
constexpr int LineValue = 100;
// Added for several lines at once, as (lines - 1) * lines * 25: two lines are worth 200 + 50,
// three are worth 300 + 150.
constexpr int ComboValue = 25;
constexpr int TargetValue = 45;
constexpr int BlockerHitValue = 5;
// Charged for each other piece left without a place. It outweighs three lines at once (450), but
// not four (700).
constexpr int StrandedPiecePenalty = 600;
// Charged for each hole on the whole board after the move, not only for new ones.
constexpr int HolePenalty = 14;
constexpr int NeighbourValue = 2;

/// A cell as the player reads it.
struct Seen {
    // Wall is the default, so cells outside the bounds or without a block neither take a piece nor
    // count as part of a line.
    enum class Kind { Empty, Block, Wall } kind = Kind::Wall;
    bool isBlocker = false;
    /// Hitting it counts towards a target that is not yet complete: the block itself, or what lies under it.
    bool countsForTarget = false;
};

/// The board inside and including its ring, as the player sees it between turns.
class View {
public:
    View(const GameManager& gameManager) : rule_(gameManager.lineDetectionRule) {
        const Level& level = *gameManager.level();
        // The limits have to be set before `cells_` is sized, since `width()` and `height()` are
        // worked out from them.
        min_ = level.minPos();
        max_ = level.maxPos();
        cells_.resize(width() * height());
        const auto isOpenTarget = [&](const BlockDescription& description) {
            const LevelTarget* const target = gameManager.targetsManager().GetTarget(description);
            return target && !target->isComplete();
        };
        for (int y = min_.y; y <= max_.y; ++y) {
            for (int x = min_.x; x <= max_.x; ++x) {
                const std::shared_ptr<Block> block =
                    level.IsWithinBounds({x, y}) ? gameManager.GetBlock({x, y}) : nullptr;
                Seen& seen = At({x, y});
                if (!block) continue;
                const BlockDescription& description = block->description();
                // `isEmpty` is asked first, so an empty description stays open to pieces whatever
                // its `isClearable` says.
                seen.kind = description.isEmpty       ? Seen::Kind::Empty
                            : description.isClearable ? Seen::Kind::Block
                                                      : Seen::Kind::Wall;
                seen.isBlocker = description.isBlocker;
                seen.countsForTarget = isOpenTarget(description);
                const std::shared_ptr<Block> pickup = gameManager.GetPickup({x, y});
                // A pickup under a blocker is not counted; one in an empty cell is, and pays once
                // the cell is filled and cleared.
                if (pickup && !description.isBlocker && isOpenTarget(pickup->description()))
                    seen.countsForTarget = true;
            }
        }
    }

    // Both limits belong to the board: -1 to 8 is a width of 10.
    int width() const { return max_.x - min_.x + 1; }
    int height() const { return max_.y - min_.y + 1; }
    bool Contains(Cell cell) const {
        return glm::all(glm::greaterThanEqual(cell, min_) && glm::lessThanEqual(cell, max_));
    }
    // Cells lie row by row from the lowest. With the minimum (-1, -1) and a width of 10, cell (2,
    // 0) has index 13. The cell is not checked, so it must satisfy `Contains`.
    Seen& At(Cell cell) { return cells_[(cell.y - min_.y) * width() + cell.x - min_.x]; }
    const Seen& At(Cell cell) const { return cells_[(cell.y - min_.y) * width() + cell.x - min_.x]; }
    // False outside the board, which is why `Fits` refuses a piece that hangs over the edge and
    // `Score` counts the edge as a neighbour.
    bool IsEmpty(Cell cell) const { return Contains(cell) && At(cell).kind == Seen::Kind::Empty; }

    bool Fits(const std::vector<Cell>& shape, Cell corner) const {
        return std::ranges::all_of(shape, [&](Cell cell) { return IsEmpty(corner + cell); });
    }

    void Place(const std::vector<Cell>& shape, Cell corner) {
        // The new value also resets `isBlocker` and `countsForTarget`, so `Score` looks those up
        // in the board before the drop. The shape must fit, as `At` does not check.
        for (const Cell cell : shape) At(corner + cell) = {Seen::Kind::Block};
    }

    /// The cells of the lines that are complete, each once, and how many lines there are.
    std::pair<std::vector<Cell>, int> CompletedLines() const {
        std::vector<Cell> cleared;
        // A cell where two lines cross is listed once, though both lines count: a full row and a
        // full column of 8 give 2 lines and 15 cells.
        std::vector<bool> isCleared(cells_.size());
        int lines = 0;
        std::vector<Cell> stretch;
        bool hasEmpty = false;
        const auto evaluate = [&] {
            // A stretch of nothing but blockers is no line; at least one other block has to be in
            // it.
            const bool allBlockers =
                std::ranges::all_of(stretch, [&](Cell cell) { return At(cell).isBlocker; });
            if (!hasEmpty && !stretch.empty() && !allBlockers) {
                ++lines;
                for (const Cell cell : stretch) {
                    const std::size_t index = (cell.y - min_.y) * width() + cell.x - min_.x;
                    if (!isCleared[index]) cleared.push_back(cell);
                    isCleared[index] = true;
                }
            }
            stretch.clear();
            hasEmpty = false;
        };
        const auto classify = [&](Cell cell) {
            // An empty cell spoils the whole stretch, and blocks after it do not mend it. A wall
            // ends the stretch under `StopAtWalls` and is passed over otherwise. Block, block,
            // wall, empty, block is therefore one line under `StopAtWalls`, and none under another
            // rule.
            switch (At(cell).kind) {
                case Seen::Kind::Empty:
                    stretch.clear();
                    hasEmpty = true;
                    break;
                case Seen::Kind::Block: stretch.push_back(cell); break;
                case Seen::Kind::Wall:
                    if (rule_ == LineDetectionRule::StopAtWalls) evaluate();
                    break;
            }
        };
        for (int x = min_.x; x <= max_.x; ++x) {
            for (int y = min_.y; y <= max_.y; ++y) classify({x, y});
            // Closes the stretch that reaches the edge, and clears the state so that nothing runs
            // on into the next column.
            evaluate();
        }
        for (int y = min_.y; y <= max_.y; ++y) {
            for (int x = min_.x; x <= max_.x; ++x) classify({x, y});
            evaluate();
        }
        return {cleared, lines};
    }

    /// Every corner at which the shape fits.
    std::vector<Cell> Placements(const std::vector<Cell>& shape) const {
        std::vector<Cell> corners;
        // Corners on the board are enough: a shape from `Board::ShapeOf` has a cell in its column
        // 0 and one in its row 0, so from a corner left of or below the board some cell would lie
        // outside.
        for (int x = min_.x; x <= max_.x; ++x) {
            for (int y = min_.y; y <= max_.y; ++y) {
                if (Fits(shape, {x, y})) corners.push_back({x, y});
            }
        }
        return corners;
    }

    bool HasPlacement(const std::vector<Cell>& shape) const {
        // The same search as `Placements`, but it stops at the first fit, as `Score` runs it for
        // each remaining piece at each candidate corner.
        for (int x = min_.x; x <= max_.x; ++x) {
            for (int y = min_.y; y <= max_.y; ++y) {
                if (Fits(shape, {x, y})) return true;
            }
        }
        return false;
    }

    int Holes() const {
        int holes = 0;
        for (int x = min_.x; x <= max_.x; ++x) {
            for (int y = min_.y; y <= max_.y; ++y) {
                if (!IsEmpty({x, y})) continue;
                constexpr std::array<Cell, 4> Sides{Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}};
                // Only a single enclosed cell is a hole; two empty cells side by side are none.
                holes += std::ranges::none_of(Sides, [&](Cell side) { return IsEmpty(Cell{x, y} + side); });
            }
        }
        return holes;
    }

private:
    LineDetectionRule rule_;
    Cell min_{0, 0}, max_{0, 0};
    std::vector<Seen> cells_;
};

struct Move {
    int slot = 0;
    // The board cell for the shape's (0, 0), which itself need not be covered by the piece.
    Cell corner{0, 0};
    int score = 0;
};

int Score(const View& before, const std::vector<Cell>& shape, Cell corner,
          const std::vector<std::vector<Cell>>& others) {
    // A copy, because `before` serves the other candidates too and still holds the flags that
    // `Place` overwrites.
    View after = before;
    after.Place(shape, corner);
    int score = 0;
    for (const Cell cell : shape) {
        constexpr std::array<Cell, 4> Sides{Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}};
        // The piece's own cells count as neighbours as well, since it has been placed. A two-cell
        // piece gets 4 points for that anywhere, so this favours compact pieces as well as snug
        // places.
        for (const Cell side : Sides) score += NeighbourValue * !after.IsEmpty(corner + cell + side);
    }
    const auto [cleared, lines] = after.CompletedLines();
    score += lines * LineValue + (lines > 1 ? (lines - 1) * ComboValue * lines : 0);
    for (const Cell cell : cleared) {
        const Seen seen = before.Contains(cell) ? before.At(cell) : Seen{};
        // A blocker that counts for an open target brings 45 + 5.
        score += seen.countsForTarget * TargetValue + seen.isBlocker * BlockerHitValue;
        // What it hits once is treated as gone; a block with more states left still frees nothing.
        if (!seen.isBlocker) after.At(cell) = {Seen::Kind::Empty};
    }
    // Asked after the lines are gone, so a drop that frees room for the others is not punished.
    // Each piece is tried alone, not together with the rest.
    for (const std::vector<Cell>& other : others) score -= StrandedPiecePenalty * !after.HasPlacement(other);
    return score - HolePenalty * after.Holes();
}

std::optional<Move> ChooseMove(const GameManager& gameManager) {
    const View view(gameManager);
    std::vector<std::pair<int, std::vector<Cell>>> pieces;
    for (int slot = 0; slot < PiecePalette::Size; ++slot) {
        const Ref<Piece> piece = Board::PieceAt(gameManager, slot);
        if (piece && piece->allowInteraction) pieces.emplace_back(slot, Board::ShapeOf(*piece));
    }
    std::optional<Move> best;
    for (const auto& [slot, shape] : pieces) {
        std::vector<std::vector<Cell>> others;
        for (const auto& [otherSlot, otherShape] : pieces) {
            if (otherSlot != slot) others.push_back(otherShape);
        }
        for (const Cell corner : view.Placements(shape)) {
            const int score = Score(view, shape, corner, others);
            // Scores can be negative, so the first candidate is taken whatever it is worth. On a
            // tie the earlier one stays: the lower slot, then the column further left, then the
            // lower row.
            if (!best || score > best->score) best = Move{slot, corner, score};
        }
    }
    if (best) return best;
    // A piece may cover what the view takes for taken, as a continue's burning pieces cover sea glass: the
    // ghost of the piece shows the player where it goes.
    for (const auto& [slot, shape] : pieces) {
        // The first slot with an answer is taken unrated; its score of 0 is not compared with
        // anything.
        if (const std::optional<Cell> cell =
                gameManager.GetPlaceablePosition(Board::PieceAt(gameManager, slot)))
            return Move{slot, *cell, 0};
    }
    return std::nullopt;
}

} // namespace

JsonObject Bot::Autoplay(Playtest& playtest) {
    if (!Board::Find()) throw PlaytestException("No level is being played.");
    int moves = 0;
    for (;;) {
        playtest.RunUntil("turn", [] {
            // The manager is looked up on each test, since the level may go away while the frames
            // run.
            const Ref<GameManager> gameManager = Board::Find();
            return !gameManager || Board::HasEnded(*gameManager) || Board::TakesInput(*gameManager);
        });
        const Ref<GameManager> gameManager = Board::Find();
        // The wait ends for any of three reasons, so the end is ruled out before a move is chosen.
        // It is also tested before the limit: a level that ends with drop 1000 is a normal result.
        if (!gameManager || Board::HasEnded(*gameManager)) break;
        if (moves == MoveLimit)
            throw PlaytestException("The bot has made a thousand moves and the level goes on.");
        const std::optional<Move> move = ChooseMove(*gameManager);
        // Nothing fits that the player can see: the level ends by itself.
        if (!move) {
            // No booster or other way out is tried; the bot only lets frames run until the level
            // is over or gone.
            playtest.RunUntil("end of the level", [] {
                const Ref<GameManager> gm = Board::Find();
                return !gm || Board::HasEnded(*gm);
            });
            break;
        }
        // `Drag` does not report whether the piece landed, so a drop that was refused counts as a
        // move too. That way the limit also stops a bot whose piece keeps going back.
        Board::Drag(playtest, move->slot, move->corner);
        ++moves;
    }
    const Ref<GameManager> gameManager = Board::Find();
    // An ended level may be won or lost, so the targets decide. If the manager is gone, the answer
    // is not won.
    const bool won = gameManager && gameManager->targetsManager().AllTargetsCompleted();
    return {{"won", won}, {"moves", moves}};
}
