/*
 * Finds the completed lines of the board, highlights them for the current piece, and clears them
 * with the chain reaction that follows. ScanLine cuts one column or row into stretches, and
 * EvaluateStretch decides whether a stretch counts and queues its cells. The result gathers in
 * positionsToClear_, which both entry points empty first because the scan only appends to it.
 * After the direct hits, PlayChainReaction takes over as a routine, wave by wave, and ends with
 * the check for game over.
 */
#include <algorithm>

#include "foundation/helpers/IListExtension.h"
#include "gameplay/board/GameDisplay.h"
#include "gameplay/board/Level.h"
#include "gameplay/effects/RewardletsManager.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/Wait.h"

namespace {

constexpr Color ClearColor{1, 1, 1, 1};

} // namespace

// Returns the number of completed stretches, not of cells. On an 8 by 8 board, a full row crossing
// a full column gives 2 but queues 15 cells, since isQueuedToClear_ keeps the shared cell from
// being listed twice.
int GameManager::FindCompletedLines() {
    const CellBounds& bounds = tilePositionToBlockMap_.bounds();
    isQueuedToClear_.assign(static_cast<std::size_t>(bounds.width()) * bounds.height(), 0);
    ghostCells_.clear();
    if (currentPiece_) {
        currentPiece_->GhostToLevelTileOperation([this](Cell, Cell boardCell) {
            ghostCells_.push_back(boardCell);
            return true;
        });
    }
    // Columns first, so that their cells lead the list.
    return FindCompletedColumns() + FindCompletedRows();
}

int GameManager::FindCompletedColumns() {
    int completed = 0;
    const Cell min = level_->minPos(), max = level_->maxPos();
    for (int x = min.x; x <= max.x; ++x) completed += ScanLine({x, min.y}, {0, 1}, max.y - min.y + 1);
    return completed;
}

int GameManager::FindCompletedRows() {
    int completed = 0;
    const Cell min = level_->minPos(), max = level_->maxPos();
    for (int y = min.y; y <= max.y; ++y) completed += ScanLine({min.x, y}, {1, 0}, max.x - min.x + 1);
    return completed;
}

bool GameManager::IsUnderGhost(Cell cell) const {
    return std::ranges::find(ghostCells_, cell) != ghostCells_.end();
}

// An empty cell spoils its whole stretch, cells after it included, because the flag stays up until
// EvaluateStretch runs. Cells without a block or under the ghost are passed over, so seven
// ordinary clearable cells and one ghost cell complete a line of eight, with seven cells queued.
int GameManager::ScanLine(Cell first, Cell step, int length) {
    int completed = 0;
    stretch_.clear();
    stretchHasEmpty_ = false;
    for (int i = 0; i < length; ++i) {
        const Cell cell = first + step * i;
        // The ghost fills its cells, but they are not the board's to clear yet.
        if (IsUnderGhost(cell)) continue;
        const Block* const block = tilePositionToBlockMap_.Get(cell);
        if (!block) continue;
        const BlockDescription& kind = block->description();
        if (kind.isEmpty) {
            stretch_.clear();
            stretchHasEmpty_ = true;
        } else if (kind.isClearable) {
            stretch_.push_back(cell);
        } else if (lineDetectionRule == LineDetectionRule::StopAtWalls) {
            // Clearable, wall, clearable makes two stretches here. Under any other rule the wall
            // is skipped and both sides are judged as one.
            EvaluateStretch(completed);
        }
    }
    EvaluateStretch(completed);
    return completed;
}

void GameManager::EvaluateStretch(int& completed) {
    // Get needs no null check, as ScanLine puts only cells that have a block into stretch_.
    const bool isBlockersOnly = std::ranges::all_of(
        stretch_, [this](Cell cell) { return tilePositionToBlockMap_.Get(cell)->description().isBlocker; });
    if (!stretch_.empty() && !stretchHasEmpty_ && !isBlockersOnly) {
        const CellBounds& bounds = tilePositionToBlockMap_.bounds();
        for (const Cell cell : stretch_) {
            // The index runs row by row from the corner of the bounds: with min (-1, -1) and width
            // 10, cell (2, 3) is at (3 + 1) * 10 + (2 + 1) = 43.
            char& isQueued =
                isQueuedToClear_[static_cast<std::size_t>(cell.y - bounds.min.y) * bounds.width() +
                                 (cell.x - bounds.min.x)];
            if (isQueued) continue;
            isQueued = 1;
            positionsToClear_.push_back(cell);
        }
        ++completed;
    }
    stretch_.clear();
    stretchHasEmpty_ = false;
}

void GameManager::HighlightCompleteLines() {
    positionsToClear_.clear();
    if (!currentPiece_ || !currentPiece_->IsDropAreaClear()) {
        gameDisplay_->ClearHighlights();
        return;
    }
    FindCompletedLines();
    gameDisplay_->ShowHighlightTiles(positionsToClear_);
}

void GameManager::ClearCompletedLines() {
    SetAllowInteraction(false);
    positionsToClear_.clear();
    const int completed = FindCompletedLines();
    // Raised before the queued blocks are hit, and with 0 when no line is complete.
    LineCleared.Raise(completed);
    TryClearBlocks();
    ShowClearFX(positionsToClear_, ClearColor);
}

void GameManager::TryClearBlocks() {
    ClearRewardletQueues();
    Blocks chainable;
    for (const Cell cell : positionsToClear_) {
        const std::shared_ptr<Block> block = tilePositionToBlockMap_.Find(cell);
        if (!block) continue;
        if (block->description().isChainable) {
            chainable.push_back(block);
        } else {
            block->TryClear();
            TryClearPickup(*block);
        }
    }
    // The routine begins by emptying these queues, so they are played before it starts.
    PlayRewardletQueues();
    StartRoutine(PlayChainReaction(std::move(chainable)));
}

// Call this after the hit, since isClear() has to tell how the block came out of it.
void GameManager::TryClearPickup(const Block& block) {
    // A blocker shields what lies under it, whether it survives the hit or not.
    if (block.description().isBlocker || !block.isClear()) return;
    if (const std::shared_ptr<Block> pickup = pickupTilePositionToBlockMap_.Find(block.position()))
        pickup->TryClear();
}

// The queue is taken by value so that the coroutine owns it across each wait. An empty first queue
// goes straight to the game-over check, which therefore also follows a clear without chainable
// blocks.
Routine GameManager::PlayChainReaction(Blocks currentQueue) {
    while (true) {
        ClearRewardletQueues();
        if (currentQueue.empty()) break;
        Blocks nextQueue = PlayWave(std::move(currentQueue));
        // The sparks land before their targets react.
        const float pause = fireworkRewardletsManager ? fireworkRewardletsManager->totalDuration() : 0;
        Seconds wait(pause);
        co_await wait;
        currentQueue = std::move(nextQueue);
    }
    CheckForGameOver();
}

Blocks GameManager::PlayWave(Blocks currentQueue) {
    IListExtension::Shuffle(currentQueue);
    Blocks excluded;
    std::vector<Cell> cells;
    cells.reserve(currentQueue.size());
    for (const auto& block : currentQueue) {
        if (!block->WillSurviveChainReaction()) excluded.push_back(block);
        cells.push_back(block->position());
    }
    ShowClearFX(cells, ClearColor);

    Blocks nextQueue;
    for (const auto& block : currentQueue) {
        const Blocks reaction = block->ChainReact(excluded, currentQueue);
        // Blocks later in the shuffled order are handed what the earlier ones set off, on top of
        // the blocks this wave will use up.
        excluded.insert(excluded.end(), reaction.begin(), reaction.end());
        nextQueue.insert(nextQueue.end(), reaction.begin(), reaction.end());
        TryClearPickup(*block);
    }
    PlayRewardletQueues();
    return nextQueue;
}

void GameManager::ShowClearFX(std::span<const Cell> positions, Color color) const {
    if (gameDisplay_ && level_) gameDisplay_->CreateClearFX(positions, color, *level_->tilemap);
}

void GameManager::ClearRewardletQueues() {
    if (blockRewardletsManager) blockRewardletsManager->Clear();
    if (fireworkRewardletsManager) fireworkRewardletsManager->Clear();
}

void GameManager::PlayRewardletQueues() {
    if (blockRewardletsManager) blockRewardletsManager->Play();
    if (fireworkRewardletsManager) fireworkRewardletsManager->Play();
}
