/*
 * Drives a level from its start to its unloading. StartLevel builds the board and the palette and
 * opens the first turn; a drop is then copied to the board, taken off the palette and passed on to
 * the line clearing. CheckForGameOver settles a turn: it wins, loses, or deals pieces and starts
 * the next one. The isRunning_ flag ties these together, as drops and end events count only while
 * it is set.
 */
#include "gameplay/rules/GameManager.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/runtime/DebugUtils.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "gameplay/blocks/Actor.h"
#include "gameplay/board/GameCamera.h"
#include "gameplay/board/GameDisplay.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/effects/RewardletsManager.h"
#include "gameplay/hints/GameHints.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "player/validation/IValidationService.h"
#include "player/validation/LevelCommands.h"

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("gameCamera", &GameManager::gameCamera)
        .Field("piecePalette", &GameManager::piecePalette)
        .Field("lineDetectionRule", &GameManager::lineDetectionRule)
        .Field("fireworkRewardletsManager", &GameManager::fireworkRewardletsManager)
        .Field("blockRewardletsManager", &GameManager::blockRewardletsManager)
        .Operation("QuitLevel", &GameManager::QuitLevel)
        .Operation("FailLevel", &GameManager::FailLevel)
        .Operation("CompleteLevel", &GameManager::CompleteLevel);
}

void GameManager::OnCreate() {
    gameDisplay_ = object().GetComponent<GameDisplay>();
    gameHints_ = object().GetComponent<GameHints>();
    targetsManager_ = LevelTargetsManager();
}

void GameManager::AssignServices(IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    descriptionDatabase_ = serviceLocator.GetService<IDescriptionDatabase>();
    validationService_ = serviceLocator.GetService<IValidationService>();
    attemptLevelCommand_ = validationService_->GetCommand<AttemptLevelValidationCommand>();
}

void GameManager::StartLevel(const LevelDescription& levelDescription,
                             std::vector<Ref<BlockBoosterItemDescription>> blockBoosters) {
    // The attempt is counted in the record; nothing here waits for it.
    attemptLevelCommand_->Run(levelDescription);
    // Has to come before the palette and the blocks, since SetUpPiece and CreateBlockAt both look
    // tiles up in this table.
    MapTilesToDescriptions();

    // Set before the palette deals, because SetUpPiece hands level_ to the pieces.
    level_ = levelDescription.CreateLevel();
    gameCamera->SetSize(level_->width());
    gameCamera->SetPosition(level_->offset());
    gameDisplay_->DrawBackgroundTiles(*level_);
    targetsManager_.CreateTargets(levelDescription);

    // Subscribed ahead of SpawnPieces, so that a piece announced during the deal already gets its
    // block description, camera, level and handlers.
    piecePalette->PieceCreated.Subscribe(this, &GameManager::SetUpPiece);
    piecePalette->PieceReplaced.Subscribe(this, &GameManager::RemovePiece);
    piecePalette->AssignPool(PiecePoolFactory::Create(PiecePoolType::Random, levelDescription.pieces));
    piecePalette->SpawnPieces(true);
    piecePalette->ApplyBoosters(std::move(blockBoosters));

    CreateBlocks();
    StartNextTurn();
    LevelReady.Raise();
}

void GameManager::SetUpPiece(Piece& piece) {
    piece.blockDescription = GetBlockDescription(piece.tileTemplate());
    piece.gameCamera = gameCamera;
    piece.level = level_;
    piece.Placed.Subscribe(this, &GameManager::OnPiecePlaced);
    piece.Blocked.Subscribe(this, [](Piece& blocked) { blocked.ReturnToSpawnPoint(); });
    piece.Moved.Subscribe(this, &GameManager::OnPieceMoved);
    piece.ReturnToSpawnPoint();
}

void GameManager::StartNextTurn() {
    isRunning_ = true;
    if (gameHints_) gameHints_->Clear();
    // The loop runs over a copy, because an actor that registers or unregisters another during its
    // turn start would invalidate iterators into actors_. The null test skips references that no
    // longer lead to an actor.
    const std::vector<Ref<Actor>> actors = actors_;
    for (const Ref<Actor>& actor : actors) {
        if (actor) actor->TurnStarted();
    }
    SetAllowInteraction(true);
}

void GameManager::OnPieceMoved(Piece& piece) {
    if (currentBooster_) {
        // Disarmed before the event, so that a handler already sees no current booster, while the
        // local reference still supplies the event's argument.
        const Ref<const BoosterItemDescription> cancelled = std::exchange(currentBooster_, {});
        BoosterCancelled.Raise(*cancelled);
    }
    // HasGhost answers for this piece until a drop or an unload resets it.
    currentPiece_ = &piece;
    HighlightCompleteLines();
}

void GameManager::OnPiecePlaced(Piece& piece) {
    // A piece held while the level ended (a quit from its overlay) lands nowhere: a turn now would run on a
    // board that is being left.
    if (!isRunning_) {
        piece.ReturnToSpawnPoint();
        return;
    }
    PiecePlaced.Raise(piece);
    // The copy reads the piece's own tilemap and its ghost, so it has to be done before the piece
    // is removed.
    CopyToBoard(piece);
    currentPiece_ = {};
    RemovePiece(&piece);
    gameDisplay_->ClearHighlights();
    TryCompleteContinueAbility();
    ClearCompletedLines();
}

void GameManager::CopyToBoard(const Piece& piece) {
    Tilemap& board = *level_->tilemap;
    piece.GhostToLevelTileOperation([&](Cell pieceCell, Cell boardCell) {
        const Ref<Tile> pieceTile = piece.tilemap->GetTile(pieceCell);
        const Ref<Tile> tile =
            RequireBlockDescription(pieceTile).GetPlaceableTile(pieceTile, piece.tileTemplate());
        // The tile goes in first, because CreateBlockAt reads it back from the board to choose the
        // kind of block.
        board.SetTile(boardCell, tile);
        // Whatever was there goes without a clear, a count or an event.
        CreateBlockAt(tilePositionToBlockMap_, board, boardCell);
        return true;
    });
}

void GameManager::CheckForGameOver() {
    // A win leaves the board as it is: no block takes its turn, and nothing is dealt.
    if (targetsManager_.AllTargetsCompleted()) {
        CompleteLevel();
        return;
    }
    tilePositionToBlockMap_.ForEach([](Block& block) { block.TurnTaken(); });
    // A block's turn may itself have ended the level, for instance through FailLevel; then nothing
    // is dealt and no new turn starts.
    if (!isRunning_) return;

    DealIfPaletteIsEmpty();
    if (CanAnyPieceBePlaced()) {
        HighlightPlaceablePieces();
        // Comes after the deal, because SetAllowInteraction reaches just the pieces that are on
        // the palette at that moment.
        StartNextTurn();
    } else {
        FailLevel();
    }
}

void GameManager::DealIfPaletteIsEmpty() {
    // Read before SpawnPieces fills the points. With one piece still on the palette this is false,
    // and the search for a placeable piece is skipped even if nothing fits.
    const bool isFreshDeal = piecePalette->AreAllPointsEmpty();
    piecePalette->SpawnPieces(true);
    if (!isFreshDeal || CanAnyPieceBePlaced()) return;
    DebugUtils::Log("Looking for placeable piece...");
    piecePalette->TryFindPlaceablePiece([this](Piece& piece) { return CanBePlaced(&piece); });
}

void GameManager::CompleteLevel() {
    const std::vector<Ref<Actor>> actors = actors_;
    for (const Ref<Actor>& actor : actors) {
        if (actor) actor->LevelComplete();
    }
    DebugUtils::Log("<color='magenta'>Complete Level</color>");
    TryStopGame(LevelComplete);
}

void GameManager::FailLevel() {
    DebugUtils::Log("<color='magenta'>Fail Level</color>");
    TryStopGame(LevelFailed);
}

void GameManager::QuitLevel() {
    DebugUtils::Log("<color='magenta'>Quit Level</color>");
    TryStopGame(LevelQuit);
}

void GameManager::TryStopGame(const Event<>& stopEvent) {
    if (!isRunning_) return;
    // Cleared before the event, so that a handler that asks for another stop is ignored, and one
    // that resumes the level does not have its change overwritten. A second stop has no effect
    // until a new turn or a continue sets the flag again.
    isRunning_ = false;
    stopEvent.Raise();
}

void GameManager::UnloadLevel() {
    RemoveAllPieces();
    if (level_) level_->object().Destroy();
    // A booster routine that is still waiting out its delay tests this reference and gives up when
    // it is empty.
    level_ = {};
    tilePositionToBlockMap_ = BlockMap();
    pickupTilePositionToBlockMap_ = BlockMap();
    tileToBlockDescriptionMap_.clear();
    positionsToClear_.clear();
    gameDisplay_->ClearAllTiles();
    currentPiece_ = {};
}

void GameManager::SetAllowInteraction(bool allow) {
    allowInteraction_ = allow;
    piecePalette->ForAllPieces([allow](Piece& piece, int) { piece.allowInteraction = allow; });
}

void GameManager::RegisterActor(Actor& actor) {
    if (serviceLocator_) ServiceLocatorExtensions::ProvideServices(*serviceLocator_, actor.object());
    actors_.push_back(&actor);
}

void GameManager::UnRegisterActor(const Actor& actor) {
    // Null references are swept out along with the given actor.
    std::erase_if(actors_, [&actor](const Ref<Actor>& each) { return !each || each.get() == &actor; });
}

void GameManager::ForEachActor(const std::function<void(Actor&)>& action) const {
    const std::vector<Ref<Actor>> actors = actors_;
    for (const Ref<Actor>& actor : actors) {
        if (actor) action(*actor);
    }
}
