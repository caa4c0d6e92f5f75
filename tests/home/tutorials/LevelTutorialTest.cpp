/*
 * Plays single levels in the gameplay scene and checks the pieces that tutorials are built from:
 * highlight layers, cell lookups, the piece pool, the tile prompt and the script steps. The
 * fixture marks the tutorials done, then each test calls PlayLevel, which loads the scene, waits
 * for the board to take input and stores that scene's GameTutorialHelper. The accessors game() and
 * board() go through this helper, so they can be used only after PlayLevel. Steps under test are
 * spawned from inline YAML by StartStep, and input goes in as taps or moves at screen points
 * worked out from cells, or as drags through the playtest.
 */
#include "foundation/actions/IGameActionQueue.h"
#include "foundation/assets/AssetReferenceExtensions.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "gameplay/board/GameDisplay.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/flow/LevelController.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PieceDescription.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/rules/GameManager.h"
#include "gameplay/screens/LevelCompleteOverlay.h"
#include "home/HomeTest.h"
#include "home/tutorials/GameTutorialHelper.h"
#include "home/tutorials/prompts/TutorialTilePrompt.h"
#include "home/tutorials/steps/BoardScriptSteps.h"
#include "home/tutorials/steps/CommandScriptStep.h"
#include "host/graphics/tiles/Tilemap.h"
#include "host/graphics/tiles/TilemapRenderer.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"
#include "player/progress/LevelPackItem.h"
#include "playtest/Board.h"
#include "playtest/Playtest.h"
#include "playtest/TutorialsDone.h"
#include "shell/scenes/LoadSceneGameAction.h"

namespace {

constexpr int BlastCircleId = 50101;

/// A level of the game in its own scene, with its tutorial helper, and with every tutorial of the game done
/// already, so that none starts by itself.
class LevelTutorialTest : public HomeTest {
protected:
    LevelTutorialTest() {
        CompleteEveryTutorial(locator());
        RunFor(1);
    }

    IDescriptionDatabase& database() const { return *locator().GetService<IDescriptionDatabase>(); }

    /// The pack's level of that number, as the home screen would start it.
    void PlayLevel(int number) {
        // The number counts from one while the list counts from zero: PlayLevel(2) takes index 1.
        const Ref<LevelDescription> level = database()
                                                .FindDescription<LevelPackItemDescription>()
                                                ->levels.at(number - 1)
                                                .As<LevelDescription>();
        const Ref<LevelController> levelController = locator().GetService<LevelController>();
        // The handler below captures level and levelController by reference, so it must not run
        // after this function has returned. It is registered under this local, which is declared
        // after both and therefore destroyed before them.
        const Tracked choice;
        // Subscribed before the load is queued, so that the level is set on the very load that the
        // action causes. The name check keeps other scenes from receiving it.
        World::Get().SceneLoaded.Subscribe(&choice, [&](Scene& scene) {
            if (scene.name() == "Gameplay") levelController->SetLevel(level);
        });
        locator().GetService<IGameActionQueue>()->EnqueueGameAction(
            std::make_shared<LoadSceneGameAction>("Gameplay"));
        // There may be no GameManager yet while the scene loads, hence the null check before
        // asking about input. The ASSERT macros return from the enclosing function, which is why
        // PlayLevel returns void.
        ASSERT_TRUE(RunUntil([] {
            const Ref<GameManager> game = Board::Find();
            return game && Board::TakesInput(*game);
        }));
        // A second PlayLevel in the same test replaces the helper, so references taken from game()
        // or board() earlier belong to the level before.
        helper = World::Get().Find<GameTutorialHelper>();
        ASSERT_TRUE(helper);
    }

    GameManager& game() const { return helper->gameManager(); }
    Level& board() const { return *game().level(); }

    /// A step of the test's own, with its services, started.
    template <class T>
    Ref<T> StartStep(std::string_view yaml) {
        // The component is looked up on the root object, so the YAML has to declare it there and
        // not on a child. T may be a base class: some tests ask for ScriptStep and get whichever
        // step the YAML names. Services are provided before the start, so that start commands
        // already have them.
        const Ref<SceneObject> step = Spawn(yaml);
        ServiceLocatorExtensions::ProvideServices(locator(), *step);
        const Ref<T> found = step->GetComponent<T>();
        found->StartScriptStep();
        RunFrames();
        return found;
    }

    /// One of the shipped prompts, under the step.
    template <class T>
    Ref<T> Prompt(std::string_view name, ScriptStep& step) {
        const Ref<SceneObject> prompt = ServiceLocatorExtensions::Instantiate(
            locator(), AssetReference<Template>(std::string(name)), &step.object());
        return prompt->GetComponentInChildren<T>();
    }

    Ref<Piece> Put(std::string_view pieceName, int slot) {
        const Ref<PieceDescription> piece =
            AssetReferenceExtensions::LoadAssetSync(AssetReference<PieceDescription>(std::string(pieceName)));
        // The slot is the same index that Board::Drag and the YAML's pieceIndex use. The returned
        // piece is the one now lying in that slot.
        return game().piecePalette->ReplacePiece(*piece, slot);
    }

    Playtest playtest{platform, *host};
    // Null until PlayLevel has succeeded.
    Ref<GameTutorialHelper> helper;
};

TEST_F(LevelTutorialTest, HighlightedCellsAreCopiesOfTheBoardUntilCleared) {
    PlayLevel(2);
    const std::vector<Cell> cells{{2, 6}, {1, 1}, {0, 0}}; // a block, an empty cell, the ring
    helper->HighlightTiles(cells);
    for (const Cell cell : cells) {
        // The empty cell has to match as well, so a highlight must not invent a tile where the
        // board has none.
        EXPECT_EQ(helper->blockLayer->GetTile(cell), board().tilemap->GetTile(cell))
            << cell.x << "," << cell.y;
        EXPECT_EQ(helper->pickupLayer->GetTile(cell), board().pickupTilemap->GetTile(cell));
        EXPECT_EQ(helper->backgroundLayer->GetTile(cell),
                  game().gameDisplay()->backgroundTilemap->GetTile(cell));
    }
    // Equality alone would also hold if both sides were blank; this proves that a block was really
    // copied. {3, 6} was not in the list, so it has to stay blank.
    EXPECT_TRUE(helper->blockLayer->HasTile({2, 6}));
    EXPECT_FALSE(helper->blockLayer->HasTile({3, 6}));

    helper->ClearHighlights();
    // Empty bounds rule out a leftover tile anywhere on the layer, not just in the three cells
    // highlighted above.
    for (const Ref<Tilemap>& layer : {helper->backgroundLayer, helper->pickupLayer, helper->blockLayer})
        EXPECT_TRUE(layer->cellBounds().isEmpty());
}

TEST_F(LevelTutorialTest, ACellIsFoundWhereTheScreenShowsIt) {
    PlayLevel(1);
    for (const Cell cell : {Cell{1, 1}, Cell{8, 3}, Cell{4, 8}, Cell{0, 9}}) {
        // A round trip: the cell is turned into a screen point, and the helper has to turn that
        // point back into the same cell.
        EXPECT_EQ(helper->GetScreenTilePosition(Board::ScreenPointOf(game(), cell)), cell)
            << cell.x << "," << cell.y;
        EXPECT_EQ(helper->GetWorldTilePosition(cell), board().tilemap->CellCenterToWorld(cell));
    }
}

TEST_F(LevelTutorialTest, ANewPoolGivesBackTheBoostersOfThePiecesThatItClears) {
    PlayLevel(2);
    // Two are given and two are used, on slots 0 and 2. The count of 0 is the baseline that shows
    // the later 2 to be a refund.
    GiveBoth(BlastCircleId, 2);
    const Ref<BlockBoosterItemDescription> circle =
        database().FindDescription<BlockBoosterItemDescription>(BlastCircleId);
    game().piecePalette->UseBooster(*circle, *helper->GetPiece(0));
    game().piecePalette->UseBooster(*circle, *helper->GetPiece(2));
    ASSERT_EQ(Count(BlastCircleId), 0);

    helper->ChangePiecePool(PiecePoolType::Fixed, true);
    EXPECT_EQ(Count(BlastCircleId), 2);
    EXPECT_EQ(SavedCount(BlastCircleId), 2);
    // The fixed pool deals the level's pieces in their order, each once.
    std::vector<int> dealt;
    helper->ForAllPieces([&](Piece& piece, int) { dealt.push_back(piece.description->Id()); });
    // Collects the distinct piece ids in order of first appearance, up to as many as were dealt.
    // With definitions A, A, B, C and three pieces dealt, the result is A, B, C. If the level had
    // fewer distinct pieces than were dealt, the lists would differ in length and the comparison
    // would fail.
    std::vector<int> first;
    for (const LevelPieceDefinition& definition : board().description->pieces) {
        if (std::ranges::find(first, definition.pieceDescription->Id()) == first.end())
            first.push_back(definition.pieceDescription->Id());
        if (first.size() == dealt.size()) break;
    }
    EXPECT_EQ(dealt, first);
}

TEST_F(LevelTutorialTest, ATilePromptFinishesItsStepOnlyOnItsOwnCell) {
    PlayLevel(1);
    // Without autoComplete the step does not finish by itself, so finishing can be put down to the
    // prompt.
    const Ref<CommandScriptStep> step = StartStep<CommandScriptStep>("components: {CommandScriptStep: {}}");
    const Ref<TutorialTilePrompt> prompt = Prompt<TutorialTilePrompt>("Prefabs/Tutorials/TilePrompt", *step);
    prompt->targetTilePosition = {4, 5};
    RunFrames();
    // Near misses around {4, 5}: one column off, one row off, and one off in both.
    for (const Cell off : {Cell{5, 5}, Cell{4, 4}, Cell{3, 6}}) {
        Tap(Board::ScreenPointOf(game(), off));
        EXPECT_TRUE(step->isRunning()) << off.x << "," << off.y;
    }
    Tap(Board::ScreenPointOf(game(), {4, 5}));
    EXPECT_TRUE(step->isFinished());
}

// The slot and the cell each appear twice, once for the step and once for the restriction that
// blocks other drops, and the two must agree. The tests below depend on them too: they put their
// piece in slot 1, and the drop that counts is at {3, 3}.
const char* const DragStep = R"(
components:
  DragPieceToGridScriptStep:
    dragTarget: Hand/Target
    dragAnimationPath: Hand/Path
    dragTargetTilePosition: [3, 3]
    pieceIndex: 1
    startCommands:
      - {is: RestrictPiecePlacementStepCommand, pieceIndex: 1, tilePositions: [[3, 3]]}
children:
  - name: Hand
    components:
      RectTransform: {anchor: Stretch}
      Canvas: {mode: Camera, sortingOrder: 150}
      CanvasCameraFinder: {}
    children:
      - name: Target
        components:
          RectTransform: {size: 10}
          TrackedUITag: {tags: [DragTarget]}
      - name: Glove
        components:
          RectTransform: {size: 60}
      - name: Path
        components:
          UITagPath: {targetTransform: Glove, endTransform: Target, duration: 0.6, loop: true}
)";

TEST_F(LevelTutorialTest, ADraggedPieceFinishesItsStepOnlyOnceItIsPlaced) {
    PlayLevel(1);
    const Ref<Piece> single = Put("BalanceData/Pieces/Single", 1);
    // Read before the step starts, because starting it raises the piece by SORT_ORDER_DELTA.
    const int order = single->tilemapRenderer->sortingOrder();
    const auto step = StartStep<DragPieceToGridScriptStep>(DragStep);
    const Ref<SceneObject> glove = step->object().Find("Hand/Glove");
    EXPECT_EQ(single->tilemapRenderer->sortingOrder(), order + DragPieceToGridScriptStep::SORT_ORDER_DELTA);
    EXPECT_TRUE(glove->activeInHierarchy());

    // Anywhere but the cell that the step shows, the drop is blocked, and the hand shows the way again.
    Board::Drag(playtest, 1, {6, 6});
    RunFrames(2);
    EXPECT_TRUE(step->isRunning());
    EXPECT_TRUE(glove->activeInHierarchy());
    // The same piece is still in its slot: the blocked drop neither used it up nor had it
    // replaced.
    EXPECT_EQ(helper->GetPiece(1), single);

    Board::Drag(playtest, 1, {3, 3});
    EXPECT_TRUE(step->isFinished());
    EXPECT_FALSE(glove->activeInHierarchy());
    EXPECT_TRUE(board().tilemap->HasTile({3, 3}));
}

TEST_F(LevelTutorialTest, ASkippedDragPutsThePieceBackAmongTheOthers) {
    PlayLevel(1);
    const Ref<Piece> single = Put("BalanceData/Pieces/Single", 1);
    const int order = single->tilemapRenderer->sortingOrder();
    // The ghost has a renderer of its own, which is raised and restored separately from the
    // piece's.
    const int ghostOrder = single->ghost()->tilemapRenderer->sortingOrder();
    const auto step = StartStep<DragPieceToGridScriptStep>(DragStep);
    EXPECT_EQ(single->ghost()->tilemapRenderer->sortingOrder(),
              ghostOrder + DragPieceToGridScriptStep::SORT_ORDER_DELTA);
    // Ends the step without any drop. It still counts as finished, and both orders must return to
    // exactly the values recorded before the start.
    step->Interrupt();
    EXPECT_TRUE(step->isFinished());
    EXPECT_EQ(single->tilemapRenderer->sortingOrder(), order);
    EXPECT_EQ(single->ghost()->tilemapRenderer->sortingOrder(), ghostOrder);
}

TEST_F(LevelTutorialTest, AFinishedBoosterStepFiresTheArmedBoosterAtThePointer) {
    PlayLevel(2);
    const Ref<BoosterItemDescription> bomb = database().FindDescription<BoosterItemDescription>(50001);
    ASSERT_TRUE(bomb);
    int used = 0;
    game().BoosterUsed.Subscribe(Owner(helper), [&](const BoosterItemDescription&) { ++used; });
    const auto step = StartStep<WaitForBoosterScriptStep>("components: {WaitForBoosterScriptStep: {}}");
    game().SetBooster(bomb);
    // The pointer is only moved, never pressed, so the shot can come only from the step's finish.
    Move(Board::ScreenPointOf(game(), {2, 6}));
    step->Finish();
    // The second call must do nothing: the booster count stays at 1.
    step->Finish();
    RunFor(1);
    EXPECT_EQ(used, 1);
    // In this level {2, 6} holds a block at the start, as the highlight test relies on, so its
    // absence shows where the booster struck.
    EXPECT_FALSE(board().tilemap->HasTile({2, 6}));
}

// The continue's step finishes also as the level ends with pieces of the continue still to drop: a tutorial
// still waiting then would hold up the scene that the level's end loads. (Its finish with the continue is
// played through by the free continue's tutorial in the scenarios.)
TEST_F(LevelTutorialTest, TheContinueStepFinishesWithTheLevel) {
    PlayLevel(2);
    const auto step = StartStep<ScriptStep>("components: {WaitForContinueToCompleteScriptStep: {}}");
    int finishes = 0;
    step->Finished.Subscribe(Owner(helper), [&](bool) { ++finishes; });
    RunFrames(2);
    // Still zero after a few frames, so the finish counted below comes from the level's end and
    // not from the start of the step.
    EXPECT_EQ(finishes, 0);
    game().CompleteLevel();
    RunFrames(2);
    EXPECT_EQ(finishes, 1);
}

// The complete overlay's step waits for the overlay to go, not only to come; a command step then leaves the
// level for the scene it names, through the loading view.
TEST_F(LevelTutorialTest, TheCompleteOverlayStepWaitsForItToGoAndACommandChangesTheScene) {
    PlayLevel(2);
    const auto step = StartStep<ScriptStep>("components: {WaitForLevelCompleteViewScriptStep: {}}");
    int finishes = 0;
    step->Finished.Subscribe(Owner(helper), [&](bool) { ++finishes; });
    game().CompleteLevel();
    ASSERT_TRUE(RunUntil([] { return World::Get().Find<LevelCompleteOverlay>() != nullptr; }));
    // Leaves the overlay up for a while, so that a step finishing on its arrival would be caught
    // by the next check.
    RunFor(0.5);
    EXPECT_EQ(finishes, 0) << "the step did not wait for the overlay to go";
    // Removes the overlay directly instead of going through its buttons, so that its disappearance
    // is the only thing the step can react to.
    World::Get().Find<LevelCompleteOverlay>()->object().Destroy();
    RunFrames(2);
    EXPECT_EQ(finishes, 1);

    // The first level has been completed, so the command step gets a freshly loaded one to leave.
    PlayLevel(2);
    StartStep<ScriptStep>(R"(
components:
  CommandScriptStep:
    autoComplete: true
    startCommands:
      - {is: ChangeSceneStepCommand, sceneName: MainMenu, loadingViewAssetReference: Prefabs/Shell/LoadingView}
)");
    // The change of scene is watched through the active scene's name, not through the step, whose
    // reference is not kept.
    EXPECT_TRUE(RunUntil([] { return World::Get().activeScene().name() == "MainMenu"; }));
}

} // namespace
