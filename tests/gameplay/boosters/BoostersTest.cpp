/*
 * Plays the boosters and continues of the shipped game on drawn boards, and checks what they hit,
 * when a turn ends and what is paid. Block boosters travel on a palette piece and fire when their
 * line clears. Board boosters are armed on the game manager and used by a tap on a cell. Continues
 * deal burning pieces until their limit is met. Payment is checked in both the live user and the
 * saved record, which have to agree.
 */
#include "app/MainController.h"
#include "foundation/services/ServiceLocator.h"
#include "gameplay/GameplayTest.h"
#include "gameplay/board/GameCamera.h"
#include "gameplay/board/Level.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/BlockContinueDescription.h"
#include "gameplay/boosters/BoosterBlock.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/boosters/UseContinueValidationCommand.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PieceDescription.h"
#include "gameplay/pieces/PiecePalette.h"
#include "host/assets/AssetLibrary.h"
#include "player/account/AccountManager.h"
#include "player/items/LocalUser.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/user/OfflineUserService.h"
#include "player/validation/IValidationService.h"

namespace {

class BoostersTest : public GameplayTest {
protected:
    template <class T>
    T& Shipped(const std::string& path) {
        // The method returns a bare reference, so the handle is kept for as long as the fixture
        // lives. Loading everything as Asset lets one list hold handles to different types.
        held_.push_back(AssetLibrary::Get().Load<Asset>(path));
        // The load is waited for, so a caller can use the asset at once. The path must name an
        // asset of type T.
        return *held_.back().WaitForCompletion().As<T>();
    }

    BlockBoosterItemDescription& BlockBooster(const std::string& name) {
        return Shipped<BlockBoosterItemDescription>("BalanceData/Boosters/" + name);
    }
    BoosterItemDescription& BoardBooster(const std::string& name) {
        return Shipped<BoosterItemDescription>("BalanceData/Boosters/" + name);
    }

    /// Puts a piece of one cell on the palette, carrying that block booster.
    void GiveBoosted(int slot, const std::string& booster) {
        Piece& piece = Give(slot, "o");
        // The booster goes into the piece's own tilemap, so it has to be applied after Give and
        // before the piece is dropped. With a single cell there is no doubt where it lands.
        BlockBooster(booster).boosterBlockDescription()->Apply(*piece.tilemap);
    }

    /// A finger comes down on the board's cell, with that booster armed, and the turn it starts plays out.
    void TapWith(const BoosterItemDescription* booster, Cell cell) {
        // Arming comes first, because the touch that follows uses whatever booster is set at that
        // moment. A null booster stands for a tap with none armed.
        game().SetBooster(booster);
        const Vec2 world = game().level()->tilemap->CellCenterToWorld(cell);
        // The cell is turned into a screen point, so that the tap passes through the camera and
        // the input handling as a real one does.
        const Vec2 screen = game().gameCamera->WorldToScreenPosition(world);
        Press(screen);
        Release(screen);
        Settle();
    }

    LocalUser& user() const { return *registry().GetService<AccountManager>()->localUser(); }
    LocalUserNode& record() const { return *registry().GetService<OfflineUserService>()->localUserNode(); }
    int LiveCount(const ItemDescription& item) const { return user().GetItemCount(item); }
    // Reads the record behind the offline user service, where LiveCount reads the account's user.
    // A payment that reached only one of them shows up as a difference.
    int SavedCount(const ItemDescription& item) const {
        return LocalUserNodeExtensions::GetItemCount(record(), item);
    }

    static Corvantine::ServiceLocator& registry() { return MainController::instance()->serviceLocator(); }

private:
    std::vector<AssetHandle<Asset>> held_;
};

// The single gap at (3, 2) is the middle of the row. A one-cell piece there completes that row and
// nothing else, since the column above it has an empty cell at the top.
constexpr std::string_view Before =
    "#######\n"
    "#o...o#\n"
    "#.ooo.#\n"
    "#oo.oo#\n"
    "#.ooo.#\n"
    "#######";

TEST_F(BoostersTest, ABoosterBlockInAClearedLineHitsItsPattern) {
    struct Case {
        const char* booster;
        std::string_view after;
    };
    // The cleared row is empty in all three results, so the patterns differ in the other rows. The
    // plus takes the cells above and below the gap, the cross takes both diagonals out to the top
    // corners, and the circle takes the neighbours but leaves those corners.
    for (const Case& c : {Case{"BlastPlus",
                               "#######\n"
                               "#o...o#\n"
                               "#.o.o.#\n"
                               "#.....#\n"
                               "#.o.o.#\n"
                               "#######"},
                          Case{"BlastCross",
                               "#######\n"
                               "#.....#\n"
                               "#..o..#\n"
                               "#.....#\n"
                               "#..o..#\n"
                               "#######"},
                          Case{"BlastCircle",
                               "#######\n"
                               "#o...o#\n"
                               "#.....#\n"
                               "#.....#\n"
                               "#.....#\n"
                               "#######"}}) {
        // Each pattern starts on a new level, so no case sees the board that the one before it
        // left.
        StartLevel({.board = Before});
        GiveBoosted(0, c.booster);
        ASSERT_TRUE(Drop(0, {3, 2})) << c.booster;
        EXPECT_EQ(Rows(), c.after) << c.booster;
        EXPECT_TRUE(game().allowInteraction()) << c.booster << ": the turn has ended";
    }
}

// Each plus has glass above and below it in its own column. If only one of the two fired, the
// glass in the other column would still be there.
TEST_F(BoostersTest, TwoBoosterBlocksInOneWaveBothFire) {
    StartLevel({.board = "#######\n"
                         "#.....#\n"
                         "#.o.o.#\n"
                         "#o...o#\n"
                         "#.o.o.#\n"
                         "#######"});
    GiveBoosted(0, "BlastPlus");
    ASSERT_TRUE(Drop(0, {2, 2}));
    Give(0, "o");
    ASSERT_TRUE(Drop(0, {3, 2}));
    GiveBoosted(0, "BlastPlus");
    // The first two drops leave (4, 2) open, so the row completes only here, with both boosters in
    // the same wave.
    ASSERT_TRUE(Drop(0, {4, 2}));
    EXPECT_EQ(Rows(),
              "#######\n"
              "#.....#\n"
              "#.....#\n"
              "#.....#\n"
              "#.....#\n"
              "#######");
}

TEST_F(BoostersTest, ABoosterWaitsForAWaveOfBoostersAlone) {
    StartLevel({.board = "#######\n"
                         "#.o...#\n"
                         "#.....#\n"
                         "#..o..#\n"
                         "#######"});
    GiveBoosted(0, "BlastPlus");
    ASSERT_TRUE(Drop(0, {2, 2}));
    // The blocks are looked up after the drop, as it is the drop that puts the booster on this
    // cell.
    const std::shared_ptr<Block> booster = game().GetBlock({2, 2});
    const std::shared_ptr<Block> other = game().GetBlock({3, 1});
    // The cast gives null if the drop left an ordinary block here, and the checks below would then
    // prove nothing.
    ASSERT_TRUE(dynamic_cast<BoosterBlock*>(booster.get()));

    // With a plain block in the wave the booster returns itself as the only thing to hit next and
    // stays uncleared.
    EXPECT_EQ(booster->ChainReact({}, {booster, other}), Blocks{booster}) << "It goes on to the next wave";
    EXPECT_FALSE(booster->isClear());

    // Alone in its wave it fires. The glass at (3, 1) is in neither its row nor its column, so (2,
    // 3) is the only hit.
    const Blocks hits = booster->ChainReact({}, {booster});
    EXPECT_TRUE(booster->isClear());
    EXPECT_EQ(hits, Blocks{game().GetBlock({2, 3})}) << "Its column; its row holds nothing to hit";
}

TEST_F(BoostersTest, TheNullBoosterLeavesThePieceAsItWas) {
    StartLevel({.board = Before});
    Piece& piece = Give(0, "oo");
    const Ref<Tile> plain = piece.tilemap->GetTile({0, 0});
    BlockBooster("BlastNone").boosterBlockDescription()->Apply(*piece.tilemap);
    // Both cells are compared, so a tile changed in either one would show.
    EXPECT_EQ(piece.tilemap->GetTile({0, 0}), plain);
    EXPECT_EQ(piece.tilemap->GetTile({1, 0}), plain);
}

// The square around (1, 1) covers x and y from 0 to 2. The cells at 0 belong to the ring and are
// left alone, so the four glass cells in the corner are all that goes.
TEST_F(BoostersTest, ABombHitsTheFieldCellsOfItsSquareAndIsPaidFor) {
    StartLevel({.board = "######\n"
                         "#o..o#\n"
                         "#....#\n"
                         "#oo.o#\n"
                         "#oo.o#\n"
                         "######"});
    BoosterItemDescription& bomb = BoardBooster("Bomb");
    // The number owned comes from the game's own starting stock, so the test compares with it and
    // does not assume a figure. It needs at least one to spend.
    const int owned = LiveCount(bomb);
    ASSERT_GT(owned, 0);
    std::vector<std::string> used;
    game().BoosterUsed.Subscribe(
        &game(), [&](const BoosterItemDescription& booster) { used.push_back(booster.name()); });

    TapWith(&bomb, {1, 1});
    EXPECT_EQ(Rows(),
              "######\n"
              "#o..o#\n"
              "#....#\n"
              "#...o#\n"
              "#...o#\n"
              "######")
        << "Only the cells of the corner's square that lie on the field";
    EXPECT_EQ(used, std::vector<std::string>{bomb.name()});
    EXPECT_EQ(LiveCount(bomb), owned - 1);
    EXPECT_EQ(SavedCount(bomb), owned - 1);
    // Using the booster also disarms it, so a second tap would not spend another.
    EXPECT_FALSE(game().currentBooster());
    EXPECT_TRUE(game().allowInteraction()) << "A booster is a turn, and it has ended";
}

// The two glass cells at (1, 4) and (4, 1) lie just outside the square around (2, 2), which covers
// 1 to 3 both ways.
TEST_F(BoostersTest, ATapThatWouldHitNothingKeepsTheBoosterArmedAndUnpaid) {
    StartLevel({.board = "######\n"
                         "#o...#\n"
                         "#....#\n"
                         "#....#\n"
                         "#...o#\n"
                         "######"});
    BoosterItemDescription& bomb = BoardBooster("Bomb");
    const int owned = LiveCount(bomb);
    const std::string before = Rows();

    TapWith(&bomb, {2, 2});
    EXPECT_EQ(game().currentBooster(), &bomb);
    // The booster is armed again for the second tap, so that each tap is tested by itself.
    TapWith(&bomb, {0, 0});
    EXPECT_EQ(game().currentBooster(), &bomb) << "The ring is not the field";
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(LiveCount(bomb), owned);
    EXPECT_EQ(SavedCount(bomb), owned);
}

TEST_F(BoostersTest, UsingABoosterWithNoneArmedDoesNothing) {
    StartLevel({.board = Before});
    const std::string before = Rows();
    bool used = false;
    game().BoosterUsed.Subscribe(&game(), [&](const BoosterItemDescription&) { used = true; });

    TapWith(nullptr, {3, 3});
    // The direct call leaves the tap out of it, so UseBooster itself has to cope with there being
    // no booster.
    game().UseBooster();
    EXPECT_FALSE(used);
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(game().allowInteraction());
}

// Both rockets are tapped on (3, 2), where a filled row and column cross. The horizontal one also
// takes the glass at x 1, so the gap at x 2 does not stop it.
TEST_F(BoostersTest, ARocketClearsTheWholeLineThatItIsTappedOn) {
    struct Case {
        const char* rocket;
        std::string_view after;
    };
    for (const Case& c : {Case{"RocketHorizontal",
                               "######\n"
                               "#o.o.#\n"
                               "#....#\n"
                               "#..o.#\n"
                               "######"},
                          Case{"RocketVertical",
                               "######\n"
                               "#o...#\n"
                               "#o..o#\n"
                               "#....#\n"
                               "######"}}) {
        StartLevel({.board = "######\n"
                             "#o.o.#\n"
                             "#o.oo#\n"
                             "#..o.#\n"
                             "######"});
        TapWith(&BoardBooster(c.rocket), {3, 2});
        EXPECT_EQ(Rows(), c.after) << c.rocket;
    }
}

// Only a single step along one axis visits each cell of a line. (0, 0) never moves, (1, 1) runs
// diagonally, and (2, 0) skips every other cell. No level is needed, as the check looks at the
// description alone.
TEST_F(BoostersTest, BoardBoostersRefuseADirectionThatWouldMissCells) {
    RocketBoosterItemDescription rocket;
    for (const Cell direction : {Cell(0, 0), Cell(1, 1), Cell(2, 0)}) {
        rocket.direction = direction;
        EXPECT_THROW(rocket.Check(), ContentException) << direction.x << "," << direction.y;
    }
}

// With the limit One, the first drop ends the continue while two of its pieces are still on the
// palette. With All, it lasts until the third.
TEST_F(BoostersTest, AContinueBurnsThePaletteUntilItsLimitIsMet) {
    struct Case {
        PiecePlacementLimit limit;
        int dropsToEnd;
    };
    // Each of the three drops fits whichever piece lands on its spawn point.
    const Cell drops[] = {{1, 1}, {4, 1}, {1, 3}};
    for (const Case& c : {Case{PiecePlacementLimit::One, 1}, Case{PiecePlacementLimit::All, 3}}) {
        StartLevel({.board = "#######\n"
                             "#.....#\n"
                             "#.....#\n"
                             "#.....#\n"
                             "#.....#\n"
                             "#######"});
        BlockContinueDescription fire;
        fire.blockDescription = &Kind("Fire");
        fire.piecePlacementLimit = c.limit;
        // The definitions store the address of a description that the test owns, and the palette
        // pieces are compared with those addresses below.
        for (const std::string_view shape : {"o", "oo", "o\no"})
            fire.pieces.push_back({.pieceDescription = &PieceOf(shape), .amount = 1});
        int started = 0, completed = 0;
        game().ContinueStart.Subscribe(&game(), [&](const ContinueDescription&) { ++started; });
        game().ContinueComplete.Subscribe(&game(), [&] { ++completed; });

        // Starting the continue replaces the whole palette at once. The game also refers to the
        // description by address, so it has to outlive the continue.
        game().UseContinueAbility(fire);
        EXPECT_EQ(started, 1);
        EXPECT_EQ(game().currentContinue(), &fire);
        for (int slot = 0; slot < PiecePalette::Size; ++slot) {
            ASSERT_TRUE(PieceAt(slot));
            EXPECT_EQ(PieceAt(slot)->blockDescription, &Kind("Fire")) << slot;
            EXPECT_TRUE(std::ranges::any_of(fire.pieces, [&](const LevelPieceDefinition& own) {
                return own.pieceDescription == PieceAt(slot)->description;
            })) << "It deals from its own pieces";
        }

        for (int drop = 0; drop < c.dropsToEnd; ++drop) {
            // Checked before each drop, so with the limit All the count must still be 0 after two
            // drops and reach 1 only with the third.
            EXPECT_EQ(completed, 0) << "after " << drop << " drops";
            ASSERT_TRUE(Drop(drop, drops[drop]));
        }
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(game().currentContinue());
        for (int slot = 0; slot < PiecePalette::Size; ++slot) {
            // A slot may be empty after the drops, so null is skipped. What matters is that no
            // piece left on the palette is still made of fire.
            if (Piece* piece = PieceAt(slot)) {
                EXPECT_NE(piece->blockDescription, &Kind("Fire")) << "Whatever is left burns no more";
            }
        }
    }
}

// A continue never leaves the player without a move: where its burning pieces fit nowhere, another shape of
// the pool that fits is dealt, and where none fits the level is lost again.
TEST_F(BoostersTest, AContinueWhosePiecesFitNowhereDealsOneThatFitsOrLosesTheLevelAgain) {
    // Dominoes fit on neither board. With one free cell the single-cell piece of the pool still
    // fits, and with none nothing does.
    for (const bool hasRoom : {true, false}) {
        SCOPED_TRACE(hasRoom ? "one free cell" : "no free cell");
        // Crates, which burning pieces may not cover as they may sea glass.
        StartLevel({.board = hasRoom ? "#####\n"
                                       "#ccc#\n"
                                       "#c.c#\n"
                                       "#####"
                                     : "#####\n"
                                       "#ccc#\n"
                                       "#ccc#\n"
                                       "#####",
                    .pieces = {"o", "oo", "ooo"}});
        // Fills each slot with a domino, so that there is no move left when the continue starts.
        for (int slot = 0; slot < PiecePalette::Size; ++slot) Give(slot, "oo");
        BlockContinueDescription fire;
        fire.blockDescription = &Kind("Fire");
        fire.piecePlacementLimit = PiecePlacementLimit::All;
        int failed = 0;
        // Subscribed just before the continue is used, so a count of 1 means that the level was
        // lost because of it.
        game().LevelFailed.Subscribe(&game(), [&] { ++failed; });

        game().UseContinueAbility(fire);
        EXPECT_EQ(failed, hasRoom ? 0 : 1);
        EXPECT_EQ(game().CanAnyPieceBePlaced(), hasRoom);
        if (hasRoom) {
            int burning = 0;
            for (int slot = 0; slot < PiecePalette::Size; ++slot)
                burning += PieceAt(slot) && PieceAt(slot)->blockDescription == &Kind("Fire");
            // The replacement must take on the continue's block as well, so an ordinary piece
            // dealt in its place would make the count fall short.
            EXPECT_EQ(burning, PiecePalette::Size) << "the piece dealt in place burns too";
        }
    }
}

TEST_F(BoostersTest, AContinueIsPaidForInBothRecordsOrNotAtAll) {
    const Ref<UseContinueValidationCommand> command =
        registry().GetService<IValidationService>()->GetCommand<UseContinueValidationCommand>();
    const auto& paid = Shipped<ContinueDescription>("BalanceData/Continues/Paid");
    const auto& free = Shipped<ContinueDescription>("BalanceData/Continues/Free");
    const auto& coins = Shipped<ItemDescription>("BalanceData/Items/Coins");
    const int price = paid.costs.FindResourceCost(coins.Id())->count;
    const int owned = LiveCount(coins);
    // At least one payment must be possible, or the loop below would never run and the paid case
    // would go untested.
    ASSERT_GE(owned, price);

    const auto run = [&](const ContinueDescription& continueDescription) {
        // Empty until one of the callbacks runs. Reading the value throws if neither did, so the
        // command has to answer before Run returns.
        std::optional<bool> paidFor;
        command->Run(
            continueDescription, [&] { paidFor = true; }, [&] { paidFor = false; });
        return paidFor.value();
    };
    int expected = owned;
    // Pays until the coins no longer cover the price. With 25 coins and a price of 10, for
    // example, two runs succeed and 5 are left for the refusal below. The price has to be above
    // zero for the loop to end.
    while (expected >= price) {
        EXPECT_TRUE(run(paid));
        expected -= price;
    }
    EXPECT_FALSE(run(paid)) << "Too few coins left";
    EXPECT_TRUE(run(free));
    // The refused continue and the free one must both leave the coins alone, so the two counts
    // still equal what the paid runs left.
    EXPECT_EQ(LiveCount(coins), expected);
    EXPECT_EQ(SavedCount(coins), expected);
}

} // namespace
