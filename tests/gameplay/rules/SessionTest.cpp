/*
 * Checks how a level ends or refuses to end: by its last target, by lack of room or by a quit, and
 * that each outcome is reported once. Outcomes subscribes after StartLevel, since it needs the
 * running game, and its counts are compared once the turn is over. Some tests raise a piece's
 * events by hand instead of using Drop, to act while a turn is still resolving. The last ones
 * cover the block snapshot, tiles on the wrong layer and the booster that a drag disarms.
 */
#include "gameplay/GameplayTest.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/pieces/Piece.h"
#include "host/assets/AssetLibrary.h"

namespace {

/// Counts what the level tells the rest of the game.
struct Outcomes {
    // The handlers hold the address of this object, so they count into this one and not into a
    // copy of it.
    explicit Outcomes(GameManager& game) {
        game.LevelComplete.Subscribe(&game, [this] { ++completed; });
        game.LevelFailed.Subscribe(&game, [this] { ++failed; });
        game.LevelQuit.Subscribe(&game, [this] { ++quit; });
    }
    int completed = 0, failed = 0, quit = 0;
};

} // namespace

using Session = GameplayTest;

TEST_F(Session, TheLastTargetWinsAtOnceWithoutATurnOfTheBlocks) {
    StartLevel({.board = "#######\n"
                         "#.....#\n"
                         "#..1..#\n"
                         "#.oooo#\n"
                         "#######",
                .targets = {{"GlassWave", 4}}});
    Outcomes outcomes(game());
    Give(0, "o");
    // The drop fills (1, 1), the only gap in row 1. The four glass cells already there are enough
    // for the target of 4.
    ASSERT_TRUE(Drop(0, {1, 1}));
    EXPECT_FALSE(game().isRunning());
    EXPECT_EQ(outcomes.completed, 1);
    EXPECT_EQ(outcomes.failed, 0);
    // At the end of a turn the TNT would have counted down to 0.
    EXPECT_EQ(Rows(),
              "#######\n"
              "#.....#\n"
              "#..1..#\n"
              "#.....#\n"
              "#######");
}

TEST_F(Session, WithAPieceLeftThatFitsNowhereTheLevelFailsOnceThoughThePoolHasOneThatFits) {
    StartLevel({.board = "######\n"
                         "#o.o.#\n"
                         "#.o.o#\n"
                         "#o.o.#\n"
                         "######"});
    Outcomes outcomes(game());
    Give(0, "o");
    Give(1, "oo");
    Give(2, "oo");
    // The single completes no line and leaves free cells that touch only at their corners, so
    // neither domino fits. The palette still holds those two, so no new single is dealt to save
    // the level.
    ASSERT_TRUE(Drop(0, {2, 1}));
    EXPECT_EQ(outcomes.failed, 1);
    EXPECT_FALSE(game().isRunning());
    // Failing a level that has already failed must not raise the event again.
    game().FailLevel();
    EXPECT_EQ(outcomes.failed, 1);
}

TEST_F(Session, TheFirstDealIsNotCheckedForRoom) {
    StartLevel({.board = "####\n"
                         "#o.#\n"
                         "####",
                .pieces = {"ooo", "o\no\no", "oo\noo"}});
    // One cell is free and each piece needs at least three, yet the level starts and takes input.
    EXPECT_TRUE(game().isRunning());
    EXPECT_TRUE(game().allowInteraction());
    EXPECT_FALSE(game().CanAnyPieceBePlaced());
}

TEST_F(Session, AQuitStopsTheLevelOnceAndNothingFollowsIt) {
    StartLevel({.board = "######\n"
                         "#....#\n"
                         "#....#\n"
                         "#f.oo#\n"
                         "######",
                .targets = {{"GlassWave", 3}}});
    Outcomes outcomes(game());
    Piece& piece = Give(0, "o");
    // These steps do by hand what a drop does, in this order: lift the piece, test the cell, raise
    // Placed. The test thereby gets control back in the middle of the turn.
    piece.TakeFromSpawnPoint();
    ASSERT_TRUE(piece.CanBePlacedAt({2, 1}));
    piece.Placed.Raise(piece);
    // The firework's wave has run, and the chain waits for its rockets: the turn is still resolving.
    EXPECT_FALSE(game().allowInteraction());
    game().QuitLevel();
    // The second call checks that quitting twice reports once.
    game().QuitLevel();
    // Long enough for the interrupted turn to run out, so that a late win or loss would show in
    // the counts.
    RunFor(5);
    // By then the chain has settled with every target complete, and still nothing is raised.
    EXPECT_EQ(outcomes.quit, 1);
    EXPECT_EQ(outcomes.completed, 0);
    EXPECT_EQ(outcomes.failed, 0);
    EXPECT_FALSE(game().isRunning());
}

TEST_F(Session, APieceLetGoAfterAQuitGoesBackAndStartsNoTurn) {
    StartLevel({.board = "#####\n"
                         "#...#\n"
                         "#oo.#\n"
                         "#####",
                .targets = {{"GlassWave", 3}}});
    Outcomes outcomes(game());
    Piece& piece = Give(0, "o");
    piece.TakeFromSpawnPoint();
    // The cell is tested before the quit and is free. Landing there would fill the row and meet
    // the target of 3, so an unchanged board shows that the quit stopped the turn.
    ASSERT_TRUE(piece.CanBePlacedAt({3, 1}));
    game().QuitLevel();
    piece.Placed.Raise(piece);
    RunFor(2);
    EXPECT_EQ(Rows(), "#####\n#...#\n#oo.#\n#####");
    EXPECT_FALSE(game().isRunning());
    EXPECT_EQ(outcomes.quit, 1);
    EXPECT_EQ(outcomes.completed + outcomes.failed, 0);
}

TEST_F(Session, TheSnapshotHasARowForEachYFromTheLowest) {
    StartLevel({.board = "######\n"
                         "#..X.#\n"
                         "#o...#\n"
                         "######"});
    const BlockMap::Snapshot snapshot = game().GetTilePositionToBlockMap();
    ASSERT_EQ(snapshot.size(), 4u);
    ASSERT_EQ(snapshot[0].size(), 6u);
    // The first index is y and the second is x, counted from the bottom left. The drawing has its
    // highest row first, so the glass in its third line is at [1][1] and the crate in its second
    // line at [2][3].
    EXPECT_EQ(snapshot[1][1], Kind("GlassWave").Id());
    EXPECT_EQ(snapshot[2][3], Kind("Crate").Id());
    EXPECT_EQ(snapshot[2][2], Kind("Empty").Id());
    EXPECT_EQ(snapshot[0][0], Kind("Wall").Id());
}

TEST_F(Session, ATileOnTheWrongLayerIsLoggedAndGetsNoBlock) {
    StartLevel({.board = "#####\n"
                         "#j..#\n"
                         "#####",
                .pickups = ".....\n"
                           "..o..\n"
                           "....."});
    // The board layer is reported before the pickup layer, and both faults are logged in one
    // start: the first does not stop the reading.
    EXPECT_THAT(
        log.TakeErrors(),
        testing::ElementsAre(testing::HasSubstr("a pickup tile 'Jelly' was found on the standard"),
                             testing::HasSubstr("a standard tile 'GlassWave' was found on the pickup")));
    // A misplaced tile leaves its cell without a block or a pickup; it is not moved to the layer
    // where it belongs.
    EXPECT_EQ(game().GetBlock({1, 1}), nullptr);
    EXPECT_EQ(game().GetPickup({2, 1}), nullptr);
}

TEST_F(Session, DraggingAPieceDisarmsTheBoardBooster) {
    StartLevel({.board = "#####\n"
                         "#...#\n"
                         "#####"});
    const AssetHandle<BoosterItemDescription> load =
        AssetLibrary::Get().Load<BoosterItemDescription>("BalanceData/Boosters/Bomb");
    const Ref<BoosterItemDescription> bomb = load.WaitForCompletion();
    ASSERT_TRUE(bomb);
    std::vector<const BoosterItemDescription*> cancelled;
    game().BoosterCancelled.Subscribe(
        &game(), [&](const BoosterItemDescription& booster) { cancelled.push_back(&booster); });
    game().SetBooster(bomb);

    Piece& piece = *PieceAt(0);
    piece.Moved.Raise(piece);
    // The first move disarms the booster, so the second finds none and must not report another
    // cancellation.
    piece.Moved.Raise(piece);
    EXPECT_THAT(cancelled, testing::ElementsAre(bomb.get()));
    EXPECT_FALSE(game().currentBooster());
}
