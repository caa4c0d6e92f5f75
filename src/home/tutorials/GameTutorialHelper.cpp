/*
 * Connects the board with the tutorials. It triggers them when the scene has started or a level is
 * lost, puts a running one away when the loading view appears, and lets scripts highlight tiles,
 * exchange pieces and convert positions. Services come from `AssignServices` and the board's
 * components from `OnCreate`, and the handlers and helpers rely on both. Highlights are copies of
 * tiles on three tilemaps of their own, so making or clearing them leaves the board as it is.
 */
#include "home/tutorials/GameTutorialHelper.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "gameplay/board/GameCamera.h"
#include "gameplay/board/GameDisplay.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/BoosterBlock.h"
#include "gameplay/flow/GameplaySceneController.h"
#include "gameplay/flow/QuernstoneRequirementContext.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "home/tutorials/TutorialScriptManager.h"
#include "host/core/DataNode.h"
#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/tiles/Tilemap.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "player/account/IAccountManager.h"
#include "player/tutorials/TutorialDescription.h"
#include "player/tutorials/TutorialManager.h"
#include "player/validation/IValidationService.h"
#include "player/validation/ResourceCommands.h"
#include "shell/scenes/LoadingView.h"
#include "shell/views/ViewManager.h"

void GameTutorialHelper::Describe(TypeBuilder<GameTutorialHelper>& type) {
    type.Field("sceneController", &GameTutorialHelper::sceneController)
        .Field("backgroundLayer", &GameTutorialHelper::backgroundLayer)
        .Field("pickupLayer", &GameTutorialHelper::pickupLayer)
        .Field("blockLayer", &GameTutorialHelper::blockLayer)
        .Field("levelFailedTutorialId", &GameTutorialHelper::levelFailedTutorialId);
}

void GameTutorialHelper::AssignServices(IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    tutorialManager_ = serviceLocator.GetService<TutorialManager>();
    accountManager_ = serviceLocator.GetService<IAccountManager>();
    descriptionDatabase_ = serviceLocator.GetService<IDescriptionDatabase>();
    addResourceItemCommand_ =
        serviceLocator.GetService<IValidationService>()->GetCommand<AddResourceItemValidationCommand>();
    // If services are assigned a second time, the former view manager must no longer call this
    // object.
    if (viewManager_) viewManager_->ViewShown.Unsubscribe(this);
    // The view manager is optional: without one, tutorials still trigger, but leaving the scene
    // goes unnoticed here.
    viewManager_ = serviceLocator.GetServiceOrDefault<ViewManager>();
    if (viewManager_) viewManager_->ViewShown.Subscribe(this, &GameTutorialHelper::OnViewShown);
}

void GameTutorialHelper::OnCreate() {
    gameDisplay_ = object().GetComponent<GameDisplay>();
    gameManager_ = object().GetComponent<GameManager>();
    if (sceneController) sceneController->StartComplete.Subscribe(this, &GameTutorialHelper::OnStartComplete);
    if (gameManager_) gameManager_->LevelFailed.Subscribe(this, &GameTutorialHelper::OnLevelFailed);
}

void GameTutorialHelper::Check() const {
    if (!sceneController || !backgroundLayer || !pickupLayer || !blockLayer)
        throw ContentException(
            "GameTutorialHelper needs sceneController, backgroundLayer, pickupLayer and "
            "blockLayer");
    if (!object().GetComponent<GameManager>() || !object().GetComponent<GameDisplay>())
        throw ContentException(
            "GameTutorialHelper belongs on the object of the GameManager and the GameDisplay");
}

void GameTutorialHelper::OnStartComplete() {
    const Ref<LocalUser> user = accountManager_->localUser();
    // Requirements are judged against the local user, so without one no tutorial is tried.
    if (!user) return;
    tutorialManager_->TryTriggerTutorial(
        std::make_shared<QuernstoneRequirementContext>(*user, *serviceLocator_));
}

void GameTutorialHelper::OnViewShown(View& view) {
    // The scene is being left: its load waits for the tutorial to end, and the tutorial for a board that is
    // going. The tutorial is put away undone, which lets the load go on.
    if (!dynamic_cast<LoadingView*>(&view) || !tutorialManager_->isShowingTutorial()) return;
    if (const Ref<TutorialScriptManager> runner = World::Get().Find<TutorialScriptManager>())
        runner->object().Destroy();
}

void GameTutorialHelper::OnLevelFailed() {
    // Zero means that a lost level has no tutorial. Any other id has to be in the description
    // database, or the error below is logged.
    if (levelFailedTutorialId == 0) return;
    const Ref<TutorialDescription> tutorial =
        descriptionDatabase_->FindDescription<TutorialDescription>(levelFailedTutorialId);
    const Ref<LocalUser> user = accountManager_->localUser();
    if (!tutorial) {
        Log::Error("[GameTutorialHelper.OnLevelFailed] there is no tutorial {} for a lost level",
                   levelFailedTutorialId);
        return;
    }
    if (!user) return;
    // Names the tutorial to try, unlike `OnStartComplete`, which leaves the choice to the manager.
    // The requirement context is passed in both cases.
    tutorialManager_->TryTriggerTutorial(
        tutorial, std::make_shared<QuernstoneRequirementContext>(*user, *serviceLocator_));
}

void GameTutorialHelper::HighlightTiles(std::span<const Cell> positions) {
    const Level& level = *gameManager_->level();
    for (const Cell cell : positions) {
        // The background tilemap may be missing, and then that layer is left alone; the level's
        // pickup and block tilemaps are required.
        if (gameDisplay_->backgroundTilemap)
            backgroundLayer->SetTile(cell, gameDisplay_->backgroundTilemap->GetTile(cell));
        pickupLayer->SetTile(cell, level.pickupTilemap->GetTile(cell));
        // The copy is made at this moment, so a later change on the board does not show in the
        // highlight until the cell is highlighted again. Cells from earlier calls stay lit until
        // `ClearHighlights`.
        blockLayer->SetTile(cell, level.tilemap->GetTile(cell));
    }
}

void GameTutorialHelper::ClearHighlights() {
    for (const Ref<Tilemap>& layer : {backgroundLayer, pickupLayer, blockLayer}) {
        layer->Clear();
        layer->CompressBounds();
    }
}

void GameTutorialHelper::ChangePiecePool(PiecePoolType poolType, bool clearCurrentPieces) {
    PiecePalette& palette = *gameManager_->piecePalette;
    // Built before any piece is touched, so if creating it throws, the current pieces and pool are
    // still as they were.
    auto pool = PiecePoolFactory::Create(poolType, gameManager_->level()->description->pieces);
    if (clearCurrentPieces) {
        std::vector<Ref<Piece>> pieces;
        // Gathered first, with a reference to each, because removing pieces during the walk could
        // change what is being walked.
        palette.ForAllPieces([&](Piece& piece, int) { pieces.emplace_back(&piece); });
        for (const Ref<Piece>& piece : pieces) {
            // Must come before the removal, as it looks at the tiles the piece still holds.
            RefundBoosters(*piece);
            gameManager_->RemovePiece(piece);
        }
    }
    palette.AssignPool(std::move(pool));
    // Comes after `AssignPool`, so that the new pieces are drawn from the new pool. With
    // `clearCurrentPieces` false, the old ones have not been removed by now.
    palette.SpawnPieces(true);
}

// Gives back the boosters built into a piece that is about to be removed. Each booster description
// is matched by its block's tile, so a piece with the tiles of two different boosters returns both
// items. Boosters without a block or a tile are passed over.
void GameTutorialHelper::RefundBoosters(const Piece& piece) {
    for (const Ref<BlockBoosterItemDescription>& booster :
         descriptionDatabase_->FindDescriptions<BlockBoosterItemDescription>()) {
        const IBoosterBlockDescription* const block = booster->boosterBlockDescription();
        const Ref<Tile> tile = block ? block->tile() : nullptr;
        if (tile && piece.ContainsTile(tile)) addResourceItemCommand_->Run(*booster, {}, {}, true);
    }
}

Vec2 GameTutorialHelper::GetWorldTilePosition(Cell cell) const {
    // The conversions here and in `GetScreenTilePosition` use the grid of `blockLayer`, which has
    // to line up with the board's tilemap for the cells to mean the same.
    return blockLayer->CellCenterToWorld(cell);
}

Cell GameTutorialHelper::GetScreenTilePosition(Vec2 screenPoint) const {
    // Goes from screen to world through the game camera, and from world to cell through the layer.
    return blockLayer->WorldToCell(gameManager_->gameCamera->ScreenToWorldPosition(screenPoint));
}

Ref<Piece> GameTutorialHelper::GetPiece(int index) const {
    const auto& points = gameManager_->piecePalette->spawnPoints;
    // With three spawn points, indexes 0 to 2 are looked up, while -1 and 3 give null, as does an
    // empty entry. The size is cast so that the comparison is made between signed numbers.
    if (index < 0 || index >= static_cast<int>(points.size()) || !points[index]) return nullptr;
    return points[index]->piece();
}

void GameTutorialHelper::ForAllPieces(const std::function<void(Piece&, int)>& action) const {
    // The action runs during the palette's own walk; to remove pieces, gather them first as
    // `ChangePiecePool` does.
    gameManager_->piecePalette->ForAllPieces(action);
}

void GameTutorialHelper::UseBooster() {
    gameManager_->UseBooster();
}
