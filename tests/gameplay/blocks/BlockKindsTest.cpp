/*
 * Plays the shipped block kinds on small boards drawn as text and compares the board with the
 * expected rows after a hit or a turn. A test starts a level first, since the block lookup, the
 * targets and the rewardlet managers all come from the running game. It then strikes blocks
 * directly through TryClear or ChainReact, or ends whole turns with a dropped piece. A letter
 * shows a block's state as well as its kind, so one comparison of rows covers both.
 */
#include "gameplay/GameplayTest.h"
#include "gameplay/blocks/PadlockBlock.h"
#include "gameplay/blocks/Spider.h"
#include "gameplay/blocks/WebBlock.h"
#include "gameplay/effects/RewardletTarget.h"
#include "gameplay/effects/RewardletsManager.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/targets/LevelTarget.h"
#include "host/scene/SceneObject.h"
#include "host/scene/World.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class BlockKinds : public GameplayTest {
protected:
    // The shared pointer keeps a block alive in the test's hands after it has left the board. To
    // see what stands on the cell now, look the cell up again.
    std::shared_ptr<Block> At(Cell cell) const { return game().GetBlock(cell); }

    // A result of -1 means that the level has no target for the kind, and 0 that it has one with
    // nothing collected yet.
    int Collected(std::string_view kind) const {
        const LevelTarget* const target = game().targetsManager().GetTarget(Kind(kind));
        return target ? target->collected() : -1;
    }

    /// Ends a turn with a drop that completes nothing.
    void PassATurn(Cell cell) {
        // Slot 0 is refilled on each call, so turns can be passed one after another. A failed
        // assertion leaves only this helper, and the test that called it runs on.
        Give(0, "o");
        ASSERT_TRUE(Drop(0, cell));
    }
};

} // namespace

// X, C and c are the three states of one crate, so it takes three hits to remove. The target asks
// for two crates while the board has one, so the level cannot be won halfway through.
TEST_F(BlockKinds, ACrateTakesAHitForEachStateAndCountsOnceAsItGoes) {
    StartLevel({.board = "#####\n"
                         "#X..#\n"
                         "#####",
                .targets = {{"Crate", 2}}});
    // The counter that the screen would show.
    SceneObject::Create("CrateCounter")->AddComponent<RewardletTarget>()->description = &Kind("Crate");
    std::vector<std::string> cleared;
    // Subscribed before the first hit, so that the single entry expected at the end proves that
    // the two hits the crate survived raised no event.
    game().BlockCleared.Subscribe(&game(),
                                  [&](const Block& block) { cleared.push_back(block.description().name()); });
    const std::shared_ptr<Block> crate = At({1, 1});

    crate->TryClear();
    EXPECT_EQ(Rows(), "#####\n#C..#\n#####");
    // With C one more hit still leaves the crate standing as c. Only in that last state does the
    // answer turn to false.
    EXPECT_TRUE(crate->WillSurviveChainReaction());
    crate->TryClear();
    EXPECT_EQ(Rows(), "#####\n#c..#\n#####");
    EXPECT_FALSE(crate->WillSurviveChainReaction());
    EXPECT_EQ(Collected("Crate"), 0);
    EXPECT_THAT(game().blockRewardletsManager->rewardlets(), IsEmpty());

    crate->TryClear();
    EXPECT_EQ(Rows(), "#####\n#...#\n#####");
    EXPECT_EQ(Collected("Crate"), 1);
    ASSERT_EQ(game().blockRewardletsManager->rewardlets().size(), 1u);
    // The counter object was never moved, so the rewardlet has to aim at the origin.
    EXPECT_EQ(game().blockRewardletsManager->rewardlets()[0]->targetPosition, Vec2(0, 0));
    EXPECT_THAT(cleared, ElementsAre("Crate"));
    // A cleared cell still returns a block, one whose description is marked empty, and not a null
    // pointer.
    EXPECT_TRUE(At({1, 1})->description().isEmpty);
}

// The crate has a counter in the scene but no target in the level, which shows that a counter
// alone does not send a rewardlet. The glass is cleared as well and must not be counted for
// GlassDrop, the one target there is.
TEST_F(BlockKinds, AKindWithoutATargetCountsNothingAndSendsNothing) {
    StartLevel({.board = "#####\n"
                         "#co.#\n"
                         "#####",
                .targets = {{"GlassDrop", 2}}});
    SceneObject::Create("CrateCounter")->AddComponent<RewardletTarget>()->description = &Kind("Crate");
    // The crate is drawn in its last state, so a single hit is enough to remove it.
    At({1, 1})->TryClear();
    At({2, 1})->TryClear();
    EXPECT_EQ(Rows(), "#####\n#...#\n#####");
    EXPECT_EQ(Collected("GlassDrop"), 0);
    EXPECT_THAT(game().blockRewardletsManager->rewardlets(), IsEmpty());
}

// Each hit counts at once and the letter T stays the same, so two hits make 2 of the 5 that the
// level asks for.
TEST_F(BlockKinds, AToasterCountsEveryHitAndStays) {
    StartLevel({.board = "####\n"
                         "#T.#\n"
                         "####",
                .targets = {{"Toaster", 5}}});
    At({1, 1})->TryClear();
    At({1, 1})->TryClear();
    EXPECT_EQ(Collected("Toaster"), 2);
    EXPECT_EQ(Rows(), "####\n#T.#\n####");
    EXPECT_TRUE(At({1, 1})->WillSurviveChainReaction());
}

// An opened padlock stays on the board as p and counts for nothing until the last one opens. Then
// both leave together and the count jumps from 0 to 2.
TEST_F(BlockKinds, PadlocksOpenOneByOneAndGoTogetherWithTheLast) {
    StartLevel({.board = "#####\n"
                         "#P.P#\n"
                         "#####",
                .targets = {{"Padlock", 3}}});
    // The cast is unchecked and relies on P in the legend making a PadlockBlock.
    const auto first = std::static_pointer_cast<PadlockBlock>(At({1, 1}));
    first->TryClear();
    EXPECT_TRUE(first->isUnlocked());
    EXPECT_FALSE(first->CanBeActivated());
    EXPECT_EQ(Rows(), "#####\n#p.P#\n#####");
    // A second hit on an open padlock must not stand in for the one that is still locked.
    first->TryClear();
    EXPECT_EQ(Rows(), "#####\n#p.P#\n#####");
    EXPECT_EQ(Collected("Padlock"), 0);

    At({3, 1})->TryClear();
    EXPECT_EQ(Rows(), "#####\n#...#\n#####");
    EXPECT_EQ(Collected("Padlock"), 2);
}

// The jelly lies at x 3 to 5 and the glass at x 4 covers the middle one. Three targets are picked:
// the crate at x 2, then the two bare jellies, which leaves none for the covered one.
TEST_F(BlockKinds, AFireworkAimsAtBlockersThenBareJellyThenBlocksOverJelly) {
    StartLevel({.board = "#########\n"
                         "#fX.o.F.#\n"
                         "#########",
                .pickups = ".........\n"
                           "...jjj...\n"
                           "........."});
    const std::shared_ptr<Block> firework = At({1, 1});
    // The wave passed in holds only the firework itself, so the result is made up purely of what
    // it aimed at.
    const Blocks targets = firework->ChainReact({}, {firework});
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0], At({2, 1}));
    // The crate must come first, but the two jellies may follow in either order.
    EXPECT_THAT(Blocks(targets.begin() + 1, targets.end()),
                UnorderedElementsAre(game().GetPickup({3, 1}), game().GetPickup({5, 1})));
    EXPECT_EQ(game().fireworkRewardletsManager->rewardlets().size(), 3u);

    // One that still has a hit to take sends nothing.
    EXPECT_THAT(At({6, 1})->ChainReact({}, {At({6, 1})}), IsEmpty());
    // The lowercase firework has gone off and left its cell, while the uppercase one has used up
    // its first hit and become lowercase.
    EXPECT_EQ(Rows(), "#########\n#.X.o.f.#\n#########");
}

// The drop at (2, 1) fills the bottom row, which sets off the firework at x 1. Its only target is
// the crate in the upper left corner.
TEST_F(BlockKinds, AFireworkInALineSetsOffItsTargetsOnceItsRocketsHaveFlown) {
    StartLevel({.board = "#######\n"
                         "#C....#\n"
                         "#.....#\n"
                         "#f.ooo#\n"
                         "#######",
                .targets = {{"Crate", 1}}});
    // Launch delay and flight add up to 0.75 seconds. The checks below fall at 0.6 seconds, before
    // the hit, and at 0.8, after it.
    game().fireworkRewardletsManager->delay = 0.25f;
    game().fireworkRewardletsManager->duration = 0.5f;
    Piece& piece = Give(0, "o");
    piece.TakeFromSpawnPoint();
    ASSERT_TRUE(piece.CanBePlacedAt({2, 1}));
    // Drop would run on until the turn has ended and hide the moment between launch and hit, so
    // the piece is let go by hand and time is moved on in steps.
    piece.Placed.Raise(piece);
    // The firework went off in the first wave, at once; the crate waits for the rocket.
    EXPECT_EQ(Rows(), "#######\n#C....#\n#.....#\n#.....#\n#######");
    RunFor(0.6);
    EXPECT_EQ(Rows(), "#######\n#C....#\n#.....#\n#.....#\n#######");
    // The turn stays open while rockets are in the air, so the board takes no input yet.
    EXPECT_FALSE(game().allowInteraction());

    RunFor(0.2);
    EXPECT_EQ(Rows(), "#######\n#c....#\n#.....#\n#.....#\n#######");
    Settle();
    EXPECT_TRUE(game().allowInteraction());
    // The crate has lost one state and is still there, so the target of one crate is not met and
    // the level goes on.
    EXPECT_TRUE(game().isRunning());
}

// A web takes a hit only while the spider sits on it, drawn as @. After that web is gone the
// spider moves to the next at the end of a turn, not at the hit itself.
TEST_F(BlockKinds, TheSpiderGuardsOneWebAtATimeAndBurstsWhenNoneIsLeft) {
    StartLevel({.board = "######\n"
                         "#....#\n"
                         "#A.B.#\n"
                         "######",
                .targets = {{"Web", 5}}});
    EXPECT_EQ(Rows(), "######\n#....#\n#@.w.#\n######");
    const auto far = std::static_pointer_cast<WebBlock>(At({3, 1}));
    EXPECT_FALSE(far->CanBeActivated());
    // This web is not occupied, so the hit changes nothing.
    far->TryClear();
    EXPECT_EQ(Rows(), "######\n#....#\n#@.w.#\n######");

    At({1, 1})->TryClear();
    EXPECT_EQ(Collected("Web"), 1);
    EXPECT_EQ(Rows(), "######\n#....#\n#..w.#\n######");
    PassATurn({4, 2});
    EXPECT_EQ(Rows(), "######\n#...o#\n#..@.#\n######");
    EXPECT_TRUE(far->isOccupied());

    far->TryClear();
    // The last web is gone but the spider is still in the scene, as it leaves only after another
    // turn has passed.
    EXPECT_EQ(World::Get().FindAll<Spider>().size(), 1u);
    PassATurn({1, 2});
    RunFrames();
    EXPECT_THAT(World::Get().FindAll<Spider>(), IsEmpty());
    EXPECT_EQ(Collected("Web"), 2);
}

// The TNT goes from 1 to 0 in the first turn and is gone after the second. Burning out counts
// neither as a cleared block nor towards the target.
TEST_F(BlockKinds, BurntOutTntLeavesAFreeCellThatNoLineCountsAsFilled) {
    StartLevel({.board = "######\n"
                         "#....#\n"
                         "#....#\n"
                         "#1oo.#\n"
                         "######",
                .targets = {{"Tnt", 1}}});
    int cleared = 0;
    game().BlockCleared.Subscribe(&game(), [&cleared](const Block&) { ++cleared; });

    PassATurn({1, 3});
    EXPECT_EQ(Rows(), "######\n#o...#\n#....#\n#0oo.#\n######");
    PassATurn({4, 3});
    EXPECT_EQ(Rows(), "######\n#o..o#\n#....#\n#.oo.#\n######");
    EXPECT_TRUE(At({1, 1})->description().isEmpty);

    // With the TNT's cell still counted, this row would clear with a hole in it.
    PassATurn({4, 1});
    EXPECT_EQ(Rows(), "######\n#o..o#\n#....#\n#.ooo#\n######");
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(Collected("Tnt"), 0);

    // This drop fills the cell that the TNT left. The row now has four filled cells and clears, so
    // the cell is an ordinary free one again.
    PassATurn({1, 1});
    EXPECT_EQ(Rows(), "######\n#o..o#\n#....#\n#....#\n######");
}
