#include "foundation/objects/InputUtils.h"
#include "gameplay/board/GameCamera.h"
#include "gameplay/board/Level.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/boosters/ContinueDescription.h"
#include "gameplay/hints/GameHints.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/Wait.h"
#include "player/validation/IValidationService.h"
#include "player/validation/ResourceCommands.h"

// The frame's one task: a touch that begins on the board, and not on the UI, fires the armed booster.
void GameManager::OnUpdate() {
    if (currentBooster_ && InputUtils::IsPrimaryPointerDownAndClearFromUI()) UseBooster();
}

void GameManager::UseBooster() {
    // Nothing is armed, or a turn is still resolving: a tap then must neither charge nor hit anything.
    if (!currentBooster_ || !level_ || !isRunning_ || !allowInteraction_) return;

    const Cell cell = level_->tilemap->WorldToCell(gameCamera->GetWorldInputPos());
    if (!CanUseBoosterAtPosition(cell)) return;
    validationService_->GetCommand<UseResourceItemValidationCommand>()->Run(
        *currentBooster_, [this, cell] { OnUseBoosterSuccess(cell); });
}

bool GameManager::CanUseBoosterAtPosition(Cell cell) const {
    if (!currentBooster_ || !level_ || !level_->IsWithinBounds(cell)) return false;
    bool hitsSomething = false;
    ForEachPositionInBoosterPattern(cell, false, [&](Cell each) {
        const std::shared_ptr<Block> block = GetBlock(each);
        if (block && block->description().isClearable) hitsSomething = true;
    });
    return hitsSomething;
}

void GameManager::ForEachPositionInBoosterPattern(Cell cell, bool spawnFX,
                                                  const std::function<void(Cell)>& action) const {
    for (const Cell each : currentBooster_->Use(*level_, cell, spawnFX)) action(each);
}

void GameManager::OnUseBoosterSuccess(Cell cell) {
    SetAllowInteraction(false);
    positionsToClear_.clear();
    std::vector<Cell> effectCells;
    ForEachPositionInBoosterPattern(cell, true, [&](Cell each) {
        const std::shared_ptr<Block> block = GetBlock(each);
        if (!block || !(block->description().isEmpty || block->description().isClearable)) return;
        positionsToClear_.push_back(each);
        effectCells.push_back(each);
    });

    const Ref<const BoosterItemDescription> booster = currentBooster_;
    StartRoutine(OnUseBoosterComplete(std::move(effectCells), booster->reactionDelay));
    BoosterUsed.Raise(*booster);
    currentBooster_ = {};
}

Routine GameManager::OnUseBoosterComplete(std::vector<Cell> cells, float delay) {
    co_await Seconds(delay);
    // The level may have been unloaded while the booster was on its way.
    if (!level_) co_return;
    ShowClearFX(cells, Color::White());
    TryCompleteContinueAbility();
    // A booster is a turn without lines: the hits, their chain, and then the blocks' own turn.
    TryClearBlocks();
}

void GameManager::UseContinueAbility(const ContinueDescription& continueDescription) {
    if (gameHints_) gameHints_->Deactivate();
    currentContinue_ = &continueDescription;
    continueDescription.Use(*this);
    isRunning_ = true;
    ContinueStart.Raise(continueDescription);
    // Where not even its pieces fit, the level is lost again rather than left without a move.
    if (!CanAnyPieceBePlaced()) FailLevel();
}

void GameManager::TryCompleteContinueAbility() {
    if (!currentContinue_ || !currentContinue_->TryComplete(*this)) return;
    if (gameHints_) gameHints_->Activate();
    currentContinue_ = {};
    ContinueComplete.Raise();
}
