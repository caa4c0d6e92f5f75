/*
 * Debug entries that end the current level, load a chosen one, complete them all, or place a piece
 * on the palette. Those that act on a running level look up its live object in the World at each
 * press; without one, the press only closes the menu. Those that change scene work through
 * services and queue a LoadSceneGameAction as their last step, after the state for the new scene
 * has been set.
 */
#include "debug/entries/LevelDebugEntries.h"

#include "foundation/actions/IGameActionQueue.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/localization/ui/LocalizeText.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/flow/LevelController.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PieceDescription.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"
#include "host/ui/canvas/Label.h"
#include "player/validation/IValidationService.h"
#include "player/validation/LevelCommands.h"
#include "shell/scenes/LoadSceneGameAction.h"
#include "shell/settings/GameConstants.h"

void CompleteLevelDebugEntry::Describe(TypeBuilder<CompleteLevelDebugEntry>& type) {
    type.Operation("OnPress", &CompleteLevelDebugEntry::OnPress);
}

// The manager is looked up per press and not stored, so the entry holds no reference to a manager
// from an earlier scene. The menu closes whether or not one was found.
void CompleteLevelDebugEntry::OnPress() {
    if (const Ref<GameManager> gameManager = World::Get().Find<GameManager>()) gameManager->CompleteLevel();
    CloseDebugMenu();
}

void FailLevelDebugEntry::Describe(TypeBuilder<FailLevelDebugEntry>& type) {
    type.Operation("OnPress", &FailLevelDebugEntry::OnPress);
}

void FailLevelDebugEntry::OnPress() {
    if (const Ref<GameManager> gameManager = World::Get().Find<GameManager>()) gameManager->FailLevel();
    CloseDebugMenu();
}

void LoadLevelDebugEntry::Describe(TypeBuilder<LoadLevelDebugEntry>& type) {
    type.Field("label", &LoadLevelDebugEntry::label_)
        .Field("levelDescription", &LoadLevelDebugEntry::levelDescription_)
        .Operation("OnPress", &LoadLevelDebugEntry::OnPress);
}

void LoadLevelDebugEntry::OnPress() {
    // The level goes to the controller before the scene load is queued, so it is already chosen
    // whenever the queue gets to the action.
    serviceLocator_->GetService<LevelController>()->SetLevel(levelDescription_);
    serviceLocator_->GetService<IGameActionQueue>()->EnqueueGameAction(
        std::make_shared<LoadSceneGameAction>(std::string(GameConstants::GAMEPLAY_SCENE)));
}

void CompleteAllLevelsDebugEntry::Describe(TypeBuilder<CompleteAllLevelsDebugEntry>& type) {
    type.Operation("OnPress", &CompleteAllLevelsDebugEntry::OnPress);
}

// The command, the database and the queue are fetched once here and reused by OnPress, which
// relies on all three.
void CompleteAllLevelsDebugEntry::AssignServices(IServiceLocator& serviceLocator) {
    DebugEntry::AssignServices(serviceLocator);
    completeLevelCommand_ =
        serviceLocator.GetService<IValidationService>()->GetCommand<CompleteLevelValidationCommand>();
    descriptionDatabase_ = serviceLocator.GetService<IDescriptionDatabase>();
    gameActionQueue_ = serviceLocator.GetService<IGameActionQueue>();
}

// Runs the command once for each level description, then queues a single scene change after the
// loop. With no levels, only the scene change remains.
void CompleteAllLevelsDebugEntry::OnPress() {
    for (const Ref<LevelDescription>& level : descriptionDatabase_->FindDescriptions<LevelDescription>())
        completeLevelCommand_->Run(*level);
    gameActionQueue_->EnqueueGameAction(
        std::make_shared<LoadSceneGameAction>(std::string(GameConstants::MAIN_MENU_SCENE)));
}

void SpawnPieceDebugEntry::Describe(TypeBuilder<SpawnPieceDebugEntry>& type) {
    type.Field("pieceDescription", &SpawnPieceDebugEntry::pieceDescription_)
        .Field("pieceContainer", &SpawnPieceDebugEntry::pieceContainer_)
        .Field("label", &SpawnPieceDebugEntry::label_)
        .Operation("OnPress", &SpawnPieceDebugEntry::OnPress);
}

void SpawnPieceDebugEntry::OnPress() {
    // Index 0 is the first place on the palette. The description is dereferenced, so the entry
    // must have been given its piece before a press that finds a palette.
    if (const Ref<PiecePalette> palette = World::Get().Find<PiecePalette>())
        palette->ReplacePiece(*pieceDescription_, 0);
    CloseDebugMenu();
}

void SpawnPieceDebugEntry::OnCreate() {
    DebugEntry::OnCreate();
    // An entry that was given no piece stops here: its label stays as authored and no piece is
    // built.
    if (!pieceDescription_) return;
    if (label_) label_->SetText("Spawn " + pieceDescription_->name());
    const Ref<Piece> piece = pieceDescription_->CreatePiece();
    // Parented first, since the scale and position that follow are local to the container: scale 1
    // and position 0 put the piece at the container's origin, whatever placement it was created
    // with.
    piece->object().SetParent(pieceContainer_, Keep::LocalPlacement);
    piece->transform().SetLocalScale(Vec2(1));
    piece->transform().SetLocalPosition(Vec2(0));
    piece->SetSortingOrder(PieceSortingOrder);
}
