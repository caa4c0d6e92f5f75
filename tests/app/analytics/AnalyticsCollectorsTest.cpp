// Asked for `Tracked`, the locator's search casts to the class that every service has, and g++ says so.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnonnull-compare"
#include "foundation/services/IServiceLocator.h"
#pragma GCC diagnostic pop

#include <optional>

#include "app/Game.h"
#include "app/MainController.h"
#include "app/RegisterTypes.h"
#include "app/analytics/GameplayData.h"
#include "app/analytics/PurchasesAnalyticsEventFactory.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/json/Json.h"
#include "gameplay/blocks/Block.h"
#include "gameplay/blocks/BlockDescription.h"
#include "gameplay/blocks/SimpleBlocks.h"
#include "gameplay/board/Level.h"
#include "gameplay/boosters/BlockBoosterItemDescription.h"
#include "gameplay/boosters/BoosterItemDescription.h"
#include "gameplay/hints/GameHints.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PiecePalette.h"
#include "gameplay/pieces/PieceSpawnPoint.h"
#include "gameplay/rules/GameManager.h"
#include "host/scene/World.h"
#include "player/account/IAccountManager.h"
#include "player/items/ItemDescription.h"
#include "player/items/LocalUser.h"
#include "playtest/Board.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "playtest/TutorialsDone.h"
#include "support/AnalyticsEndpoint.h"
#include "support/Eventually.h"
#include "support/HostTest.h"

using namespace Corvantine::JsonText;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The game started for a new player, with the analytics endpoint on loopback, on its home screen. The
/// tutorials count as done, so that the first level is a board like any other.
class Collectors : public HostTest {
protected:
    Collectors() : HostTest(RegisterGameTypes) { Start(); }

    // The driver holds the host it was built on, so it must go first; stopping the host before it
    // would leave it pointing at a host that is no longer running.
    ~Collectors() override {
        playtest.reset();
        StopHost();
    }

    // The order matters: StartGame makes the host that the driver is built on, and the tutorials
    // are marked once the home screen is there. The last call throws away the events of the
    // start-up, so that a test begins with an empty endpoint and reads its own events.
    void Start() {
        StartGame();
        playtest.emplace(platform, *host);
        Expect("until MainMenu");
        CompleteEveryTutorial(MainController::instance()->serviceLocator());
        Expect("wait 1");
        Arrivals();
    }

    // ASSERT_EQ leaves this helper and not the test that called it, so a failed command is
    // reported with its whole answer and the test runs on. The answer is moved from only when the
    // message is built, which is after the comparison has failed.
    void Expect(std::string_view command) {
        JsonObject answer = RunCommand(*playtest, command);
        ASSERT_EQ(answer["ok"], JsonValue(true)) << command << ": " << Json::Serialize(std::move(answer));
    }

    // Answers come in while frames run, so frames go by until no request is waiting, and only then
    // are the events taken. Taking them empties the endpoint, which is why some tests call this
    // and ignore the result: it marks the point from which they count.
    std::vector<PostedEvent> Arrivals() {
        while (AnalyticsEndpoint::AwaitAnswers()) playtest->RunFrame();
        return endpoint.TakeEvents();
    }

    std::vector<std::string> ArrivedNames() {
        std::vector<std::string> names;
        for (const PostedEvent& event : Arrivals()) names.push_back(event.name());
        return names;
    }

    IServiceLocator& locator() const { return MainController::instance()->serviceLocator(); }
    LocalUser& user() const { return *locator().GetService<IAccountManager>()->localUser(); }

    // The id must belong to a description of type T, as the result is dereferenced without a
    // check.
    template <class T = Description>
    T& Find(int id) const {
        return *locator().GetService<IDescriptionDatabase>()->FindDescription<T>(id);
    }

    // Members are built before the constructor's body runs, so the endpoint is already listening
    // when Start launches the game.
    AnalyticsEndpoint endpoint;
    // Optional because it can be built only once the host runs, and has to be dropped before the
    // host stops.
    std::optional<Playtest> playtest;
};

TEST_F(Collectors, EachThingHasItsAnalyticsTypeAndCoinsAreAVirtualCurrency) {
    struct Case {
        int id;
        std::string_view type;
    };
    for (const Case& c :
         {Case{1001, "EARNED"}, Case{1002, "Life"}, Case{1003, "Star"}, Case{50001, "In-Level Boosters"},
          Case{50002, "In-Level Boosters"}, Case{50101, "Pre-Level Boosters"}, Case{52001, "Continue"},
          Case{1004, ""}, Case{1201, ""}}) {
        // The last two cases, 1004 and 1201, have no analytics type. The lookup answers them with
        // an empty text and does not fail; the failure comes later, when an event is built from
        // such a thing.
        EXPECT_EQ(PurchasesDataAnalyticsEventExtensions::GetAnalyticsType(Find(c.id)), c.type) << c.id;
    }

    // The coins stand in the middle on purpose. Their type EARNED moves them out to
    // virtualCurrencies with the amount 25, while the star and the booster stay in items in the
    // order they were given.
    const AnalyticsProduct product = PurchasesDataAnalyticsEventExtensions::CreateProductsAnalytics(
        {{&Find(1003), 1}, {&Find(1001), 25}, {&Find(50101), 2}});
    EXPECT_EQ(Json::Serialize(product.AsDictionary()),
              R"({"items":[{"item":{"itemName":"Stars","itemType":"Star","itemAmount":1}},)"
              R"({"item":{"itemName":"BlastCircle","itemType":"Pre-Level Boosters","itemAmount":2}}],)"
              R"("virtualCurrencies":[{"virtualCurrency":{"virtualCurrencyName":"Coins",)"
              R"("virtualCurrencyType":"EARNED","virtualCurrencyAmount":25}}]})");
}

// Balance data that analytics cannot name is no reason for the level to stop.
TEST_F(Collectors, AThingWithoutAnAnalyticsTypeDropsTheEventAndTheLevelGoesOn) {
    Expect("level 1");
    Arrivals();
    // 1004 has an empty analytics type, so the matchEnd event, which reports what the level
    // brought in, cannot be built.
    user().AddItem(Find<ItemDescription>(1004), 5);
    Board::Find()->CompleteLevel();
    Expect("until LevelCompleteOverlay");

    EXPECT_THAT(ArrivedNames(), Not(Contains("matchEnd")));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("[GameplayData] An analytics event was dropped: Type cannot be null or empty"));
    // A second level has to report its start, which shows that the collector still works after the
    // dropped event.
    Expect("level 2");
    EXPECT_THAT(ArrivedNames(), Contains("levelStart"));
}

// Every start-up builds a level controller of its own; the one of the first has gone by the second.
TEST_F(Collectors, AfterARestartTheNextLevelIsReadFromTheNewStartUp) {
    Expect("level 1");
    Expect("autoplay");
    MainController::instance()->RestartApp();
    Expect("wait 1");
    Expect("until MainMenu");
    Expect("wait 1");
    // The events are kept in a variable because the search below returns an iterator into them.
    const std::vector<PostedEvent> restart = Arrivals();
    const auto attributes = std::ranges::find_if(
        restart, [](const PostedEvent& event) { return event.name() == "gameAttributeUpdate"; });
    ASSERT_NE(attributes, restart.end());
    EXPECT_EQ((*attributes)["levelName"], "LevelName02");

    // Pausing and resuming makes the game send its attributes again. Exactly one update may
    // arrive: a level controller left over from the first start-up would add a second entry to the
    // list.
    Expect("pause");
    Expect("resume");
    std::vector<std::string> levelNames;
    for (const PostedEvent& event : Arrivals()) {
        if (event.name() == "gameAttributeUpdate") levelNames.push_back(event["levelName"]);
    }
    EXPECT_THAT(levelNames, ElementsAre("LevelName02"));
}

TEST_F(Collectors, TheLevelCountsTheBlocksOfTheBlastBoostersAndEachBoardBooster) {
    Expect("level 1");
    GameManager& game = *Board::Find();
    const GameplayData& data = *World::Get().Find<GameplayData>();
    // Raises the signal by hand for a block made on the spot, so the counters are tested without
    // playing for such blocks. The block lives until the lambda returns, after the handlers have
    // run.
    const auto clear = [&](const BlockDescription& kind) {
        const auto block = kind.CreateBlock(game, *game.level()->tilemap, {1, 1});
        game.BlockCleared.Raise(*block);
    };
    // 50101 comes twice, which gives blast3_used its 2, and the other two ids once each. Together
    // they make the 4 of blocksCleared; the crate below counts as a blocker and is not added to
    // them.
    for (const int booster : {50101, 50101, 50102, 50104})
        clear(*Find<BlockBoosterItemDescription>(booster).blockDescription);
    clear(*locator().GetService<IDescriptionDatabase>()->FindDescription<CrateBlockDescription>());
    // 50001 is used first and again last, with two others between. Its second use must raise the
    // count of the first entry to 2 and not append a fourth one.
    for (const int booster : {50001, 50002, 50003, 50001})
        game.BoosterUsed.Raise(Find<BoosterItemDescription>(booster));

    const GameplayData::Counters& counts = data.counters();
    EXPECT_EQ(counts.blast3_used, 2);
    EXPECT_EQ(counts.blastX_used, 1);
    EXPECT_EQ(counts.blastP_used, 1);
    EXPECT_EQ(counts.blocksCleared, 4);
    EXPECT_EQ(counts.blockersCleared, 1);
    EXPECT_EQ(counts.bomb_used, 2);
    EXPECT_EQ(counts.rocketH_used, 1);
    EXPECT_EQ(counts.rocketV_used, 1);

    // Each board booster has one entry, counted up.
    using Spent = std::pair<std::string, int>;
    std::vector<Spent> spent;
    for (const ProductCount& each : data.productsSpentList())
        spent.emplace_back(each.description->name(), each.count);
    // The list is compared whole, so it also shows that the blast boosters' blocks cleared above
    // add nothing to what was spent.
    EXPECT_THAT(spent,
                ElementsAre(Spent{"Bomb", 2}, Spent{"RocketHorizontal", 1}, Spent{"RocketVertical", 1}));
}

// A hint counts as followed only by its own shape on its own cell, and the next drop ends it either way.
TEST_F(Collectors, AHintIsFollowedByItsShapeOnItsCellAndEndsWithTheNextDrop) {
    Expect("level 1");
    GameManager& game = *Board::Find();
    const GameplayData& data = *World::Get().Find<GameplayData>();
    const auto pieceAt = [&](int slot) { return game.piecePalette->spawnPoints[slot]->piece(); };
    // With equal shapes in both slots, dropping slot 1 on the hinted cell would rightly count as
    // following the hint, and the test would prove nothing.
    ASSERT_NE(pieceAt(0)->description.get(), pieceAt(1)->description.get());
    // Announces a hint for the slot's piece at a cell where it fits, without waiting for the game
    // to show one, and returns that cell for the drop.
    const auto hint = [&](int slot) {
        const Ref<Piece> piece = pieceAt(slot);
        const Cell cell = game.GetPlaceablePosition(piece).value();
        game.gameHints()->HintShown.Raise(*piece, cell);
        return cell;
    };
    // Waits for the next turn, so that the drop has been counted before the counters are read or
    // another piece is dragged.
    const auto drop = [&](int slot, Cell cell) {
        Expect(fmt::format("drag {} {} {}", slot, cell.x, cell.y));
        Expect("until turn");
    };

    // Another shape on the hinted cell.
    const Cell hinted = hint(0);
    drop(1, hinted);
    EXPECT_EQ(data.counters().hintFollowed, 0);
    // The hint has gone with that drop.
    drop(0, game.GetPlaceablePosition(pieceAt(0)).value());
    EXPECT_EQ(data.counters().hintFollowed, 0);

    const Cell followed = hint(2);
    drop(2, followed);
    EXPECT_EQ(data.counters().hintFollowed, 1);
    // Two hints were raised, for slots 0 and 2, and three pieces dropped, from slots 1, 0 and 2.
    // Just the last drop matched its hint.
    EXPECT_EQ(data.counters().hintAppeared, 2);
    EXPECT_EQ(data.counters().piecesPlaced, 3);
}

TEST_F(Collectors, QuittingTheAppDuringALevelReportsAForcedQuit) {
    Expect("level 1");
    Arrivals();
    // The same order as in the destructor, which will find the driver already gone; resetting an
    // empty optional does nothing.
    playtest.reset();
    StopHost();
    std::vector<PostedEvent> quits;
    // Arrivals cannot be used here, as it runs frames on the driver that has just been dropped.
    // The endpoint is polled instead, and since each poll takes the events away, the quits are
    // gathered across polls.
    const auto hasArrived = [&] {
        for (const PostedEvent& event : endpoint.TakeEvents()) {
            if (event.name() == "levelQuit") quits.push_back(event);
        }
        return !quits.empty();
    };
    ASSERT_TRUE(Eventually(hasArrived));
    EXPECT_EQ(quits[0]["forcedQuit"], "True");
    EXPECT_EQ(quits[0]["quitByPlayer"], "False");
}

} // namespace
