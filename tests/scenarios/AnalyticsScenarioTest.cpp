// Asked for `Tracked`, the locator's search casts to the class that every service has, and g++ says so.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnonnull-compare"
#include "foundation/services/IServiceLocator.h"
#pragma GCC diagnostic pop

#include <map>
#include <optional>

#include <fmt/format.h>

#include "app/Game.h"
#include "app/MainController.h"
#include "app/RegisterTypes.h"
#include "app/analytics/GameplayData.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/json/Json.h"
#include "gameplay/rules/GameManager.h"
#include "home/decoration/DecorationAreaController.h"
#include "home/screen/HomeScreen.h"
#include "player/account/IAccountManager.h"
#include "player/items/BaseItem.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/tutorials/TutorialDescription.h"
#include "player/tutorials/TutorialStateItem.h"
#include "player/user/IUserService.h"
#include "playtest/Board.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "shell/views/ViewManager.h"
#include "support/AnalyticsEndpoint.h"
#include "support/HostTest.h"

using namespace Corvantine::JsonText;
using testing::Contains;
using testing::Not;

namespace {

/// The tutorial that hands the bomb over.
constexpr int BombHandOverId = 7021;

// The keys of each event, in the order they are set. `Send` adds the client version and the balances, and the
// platform its own keys.
constexpr std::string_view Suite = "clientVersion balanceCoins balanceLives balanceStars";
constexpr std::string_view Platform = "eventTimestamp userID sessionID eventName eventUUID operatingSystem";
// Shared by levelStart, matchEnd and levelQuit, so a key added to the start of a level has to show
// up in all three.
constexpr std::string_view LevelStartGroup =
    "levelName levelAttempts blockLeft crateLeft jellyLeft fireworkLeft toasterLeft padlockLeft "
    "spiderwebLeft "
    "blast3_spawnChoice blastX_spawnChoice blastP_spawnChoice blast3_balance blastX_balance blastP_balance "
    "bomb_balance rocketH_balance rocketV_balance";
constexpr std::string_view LevelEndGroup =
    "levelPassed matchTime continueUsed productsReceived piecesPlaced piecesRemaining1 piecesRemaining2 "
    "piecesRemaining3 bomb_used rocketH_used rocketV_used blast3_used blastX_used blastP_used piecesFaded "
    "hintAppeared hintFollowed linesCleared";
// Expected when a level is lost or quit, but not when it is won.
constexpr std::string_view TileMaps = "tilePositionToBlockMap pickupTilePositionToBlockMap";
constexpr std::string_view FrameRates = "fpsAverage fpsMedian fpsP95 frozenFramesPercentage";

// Joins the groups into the exact text that an event's keys are compared with, so order and
// spacing both count. Keys({"levelName"}) gives "levelName clientVersion ... operatingSystem". An
// empty group is skipped, since it would leave a second space behind.
std::string Keys(std::initializer_list<std::string_view> groups) {
    std::string keys;
    for (const std::string_view group : groups) {
        if (!group.empty()) keys += fmt::format("{} ", group);
    }
    return fmt::format("{}{} {}", keys, Suite, Platform);
}

std::string MatchEndKeys(bool passed) {
    return Keys({"matchID", LevelStartGroup, LevelEndGroup, passed ? "" : TileMaps, FrameRates,
                 "blocksCleared blockersCleared productsSpent"});
}

/// The game played from a new player's start, with the analytics endpoint on loopback.
class AnalyticsScenario : public HostTest {
protected:
    // The endpoint is a member, so it is already constructed when this body starts the game, and
    // the events of the very first frames reach it.
    AnalyticsScenario() : HostTest(RegisterGameTypes) {
        StartGame();
        playtest.emplace(platform, *host);
        Expect("until MainMenu");
        RunUntilHome();
    }

    // The playtest was built on the host, so it goes first; left to the implicit member
    // destruction it would outlive StopHost.
    ~AnalyticsScenario() override {
        playtest.reset();
        StopHost();
    }

    void Expect(std::string_view command) {
        JsonObject answer = RunCommand(*playtest, command);
        // ASSERT_EQ returns from this helper alone: a refused command fails the test, but the test
        // goes on to its next step. The message is built only on failure, which is why the answer
        // can be moved into it.
        ASSERT_EQ(answer["ok"], JsonValue(true)) << command << ": " << Json::Serialize(std::move(answer));
    }

    void RunUntilHome() {
        // The view is looked up afresh on each check because it may not exist yet, and finding it
        // is not enough: its area has to be ready too.
        playtest->RunUntil("home", [this] {
            const Ref<HomeScreen> home = views().FindView<HomeScreen>(true);
            return home && home->isAreaReady();
        });
        playtest->RunFor(0.5);
    }

    /// What has arrived since the last call, once every request in flight has its answer.
    std::vector<PostedEvent> Arrivals() {
        while (AnalyticsEndpoint::AwaitAnswers()) playtest->RunFrame();
        std::vector<PostedEvent> arrived = endpoint.TakeEvents();
        // In the order they were sent, as far as the device's clock tells: those of one frame share a time.
        std::ranges::stable_sort(
            arrived, {}, [](const PostedEvent& event) { return std::stod(event.Json("eventTimestamp")); });
        // The copy kept here feeds the check for repeated events at the end of the test. A bare
        // call to Arrivals therefore still counts its events there, while clearing them out of the
        // way of the next step.
        for (const PostedEvent& event : arrived) all.push_back(event);
        return arrived;
    }

    /// The names of those, which come in any order when they were sent in one frame.
    std::vector<std::string> ArrivedNames() {
        // Takes the batch as Arrivals does, so a later call does not see these events again.
        std::vector<std::string> names;
        for (const PostedEvent& event : Arrivals()) names.push_back(event.name());
        return names;
    }

    /// The one of that name among those.
    static PostedEvent Only(const std::vector<PostedEvent>& events, std::string_view name) {
        // Returns a copy, so it can be given the temporary vector of Arrivals(), and a const
        // reference bound to the result stays valid. A second event of the name is a failure that
        // lets the test go on with the later one. A missing one throws, which ends the test, as
        // there is nothing to return.
        const PostedEvent* found = nullptr;
        for (const PostedEvent& event : events) {
            if (event.name() != name) continue;
            EXPECT_EQ(found, nullptr) << "two " << name;
            found = &event;
        }
        if (!found) throw std::runtime_error(fmt::format("no {} arrived", name));
        return *found;
    }

    IServiceLocator& locator() const { return MainController::instance()->serviceLocator(); }
    ViewManager& views() const { return *locator().GetService<ViewManager>(); }
    LocalUser& user() const { return *locator().GetService<IAccountManager>()->localUser(); }

    /// Sets the player's count of an item in both records, as if earned long ago.
    void GiveBoth(int itemId, int count) {
        // Both records have to hold the item already; this changes counts and adds nothing.
        user().FindItem(itemId)->stackableComponent()->SetCount(count);
        LocalUserNode& saved = *locator().GetService<IOfflineUserService>()->localUserNode();
        LocalUserNodeExtensions::FindItemComponent<StackableComponentNode>(saved, itemId)->count = count;
    }

    AnalyticsEndpoint endpoint;
    std::optional<Playtest> playtest;

    /// Every event that has arrived, in the order of arrival.
    std::vector<PostedEvent> all;
};

// One long run in which every stage builds on the one before: level 2 is quit on its first
// attempt, continued for free on the second and for coins on the third. Moving or dropping a stage
// shifts the attempt counts and level names expected later. Most stages end by taking all
// arrivals, so that Only finds one event of a name in the next batch.
TEST_F(AnalyticsScenario, EveryLevelPurchaseAndAreaReachesTheEndpointWithItsParametersInOrder) {
    // The start of a new player: the device and the new player as the suite starts, then the user's arrival.
    std::vector<PostedEvent> start = Arrivals();
    // Has to stop the test when it fails, because the next check indexes the first two events.
    ASSERT_EQ(start.size(), 4u);
    EXPECT_THAT((std::vector{start[0].name(), start[1].name()}),
                testing::UnorderedElementsAre("clientDevice", "newPlayer"));
    // The new player's event has the platform's keys alone, without the client version and
    // balances that Keys would add.
    EXPECT_EQ(Only(start, "newPlayer").keys(), Platform);
    EXPECT_EQ(Only(start, "gameAttributeUpdate").keys(), Keys({"levelName"}));
    EXPECT_EQ(Only(start, "gameAttributeUpdate")["levelName"], "LevelName01");
    EXPECT_EQ(Only(start, "gameLaunchSuccess").keys(), Keys({}));

    // The main controls of the home screen. A tab reports only its switch to on.
    Expect("tap Lives");
    const PostedEvent lives = Only(Arrivals(), "uiInteraction");
    EXPECT_EQ(lives.keys(), Keys({"UIName UIAction UIType secondsTillNextLife"}));
    EXPECT_EQ(lives["UIName"], "Lives");
    Expect("tap MapTab");
    const PostedEvent map = Only(Arrivals(), "uiInteraction");
    EXPECT_EQ(map.keys(), Keys({"UIName UIAction UIType"}));
    EXPECT_EQ(map["UIName"], "Map");
    Expect("wait 1");
    Expect("tap HomeTab");
    RunUntilHome();
    // Going back home sends no uiInteraction, neither for the tab that is left nor for the one
    // that is entered.
    EXPECT_THAT(ArrivedNames(), Not(Contains("uiInteraction")));
    Expect("tap Play");
    EXPECT_EQ(Only(Arrivals(), "uiInteraction")["UIName"], "Play");
    Expect("wait 1");
    Expect("tap Close");
    Expect("wait 1");

    // A won level.
    Expect("level 1");
    std::vector<PostedEvent> level = Arrivals();
    // The reference is bound to the copy that Only returns, not to an element of the vector, so it
    // outlives the reassignment of level below and can still be compared with the end of the
    // match.
    const PostedEvent& firstStart = Only(level, "levelStart");
    EXPECT_EQ(firstStart.keys(), Keys({"matchID", LevelStartGroup, "productsSpent"}));
    EXPECT_EQ(firstStart["levelName"], "LevelName01");
    // Values are compared as text: numbers as digits, booleans as "True" and "False".
    EXPECT_EQ(firstStart["levelAttempts"], "1");
    EXPECT_EQ(firstStart["blast3_spawnChoice"], "False");
    EXPECT_EQ(firstStart["bomb_balance"], "1");
    // The match ID begins with the user's ID and a dash.
    EXPECT_THAT(firstStart["matchID"], testing::StartsWith(user().userId.value_or("?") + "-"));
    Expect("autoplay");
    level = Arrivals();
    const PostedEvent& won = Only(level, "matchEnd");
    EXPECT_EQ(won.keys(), MatchEndKeys(true));
    EXPECT_EQ(won["levelPassed"], "True");
    EXPECT_EQ(won["matchID"], firstStart["matchID"]);
    // How many pieces autoplay needs is left open; the check is that they were counted at all.
    EXPECT_NE(won["piecesPlaced"], "0");
    // Json gives the nested value as raw text, so the order of the keys inside it is part of what
    // is checked.
    EXPECT_THAT(won.Json("productsReceived"), testing::HasSubstr(R"("itemName":"Stars","itemType":"Star")"));
    EXPECT_THAT(won.Json("productsReceived"), testing::HasSubstr(R"("virtualCurrencyType":"EARNED")"));

    // A level that goes to the background and back, and is then quit.
    Expect("level 2");
    // Kept as a string to tie the pause, the return and the quit below to this one match.
    const std::string match = Only(Arrivals(), "levelStart")["matchID"];
    Expect("pause");
    level = Arrivals();
    EXPECT_EQ(Only(level, "backgroundGame").keys(), Keys({"matchID"}));
    EXPECT_EQ(Only(level, "backgroundGame")["matchID"], match);
    // Pausing also sends the player's current level, which is the second now that the first has
    // been won.
    EXPECT_EQ(Only(level, "gameAttributeUpdate")["levelName"], "LevelName02");
    Expect("resume");
    EXPECT_EQ(Only(Arrivals(), "foregroundGame")["matchID"], match);
    Expect("tap Quit");
    const PostedEvent& quitTap = Only(Arrivals(), "uiInteraction");
    EXPECT_EQ(quitTap.keys(), Keys({"UIName UIAction UIType"}));
    EXPECT_EQ(quitTap["UIName"], "Quit");
    Expect("wait 0.5");
    Expect("tap Continue");
    level = Arrivals();
    const PostedEvent& quit = Only(level, "levelQuit");
    // The order differs from that of matchEnd: the two quit keys stand between the tile maps and
    // the frame rates, and of the closing keys only productsSpent is there.
    EXPECT_EQ(quit.keys(), Keys({"matchID", LevelStartGroup, LevelEndGroup, TileMaps,
                                 "quitByPlayer forcedQuit", FrameRates, "productsSpent"}));
    EXPECT_EQ(quit["quitByPlayer"], "True");
    EXPECT_EQ(quit["forcedQuit"], "False");
    EXPECT_EQ(quit["matchID"], match);
    Expect("until MainMenu");
    RunUntilHome();
    Arrivals();

    // The first lost level: Marlo gives the continue, and the level goes on.
    Expect("level 2");
    // The attempt that was quit counts, so this is the second.
    EXPECT_EQ(Only(Arrivals(), "levelStart")["levelAttempts"], "2");
    Board::Find()->FailLevel();
    Expect("until LevelFailedOverlay");
    // The loss has sent its own matchEnd by the time the overlay is up. Taking it here leaves the
    // one from the win as the only matchEnd after autoplay.
    Arrivals();
    Expect("tutorial");
    const PostedEvent& given = Only(Arrivals(), "continuePurchased");
    // A continue that was given is named "Free" and one that was bought "Paid"; the name is what
    // tells them apart.
    EXPECT_EQ(given.Json("productsReceived"),
              R"({"items":[{"item":{"itemName":"Free","itemType":"Continue","itemAmount":1}}]})");
    Expect("autoplay");
    EXPECT_EQ(Only(Arrivals(), "matchEnd")["continueUsed"], "1");

    // A lost level that the player continues, and wins.
    Expect("level 2");
    // A continue does not start a new attempt: the quit was the first, the loss continued to a win
    // the second, and this is the third.
    EXPECT_EQ(Only(Arrivals(), "levelStart")["levelAttempts"], "3");
    Board::Find()->FailLevel();
    Expect("until LevelFailedOverlay");
    level = Arrivals();
    const PostedEvent& lost = Only(level, "matchEnd");
    EXPECT_EQ(lost.keys(), MatchEndKeys(false));
    EXPECT_EQ(lost["levelPassed"], "False");
    EXPECT_THAT(lost.Json("tilePositionToBlockMap"), testing::HasSubstr(R"("pos00_00":)"));
    Expect("wait 1");
    Expect("tap Continue");
    level = Arrivals();
    const PostedEvent& continued = Only(level, "continuePurchased");
    EXPECT_EQ(continued.keys(), Keys({"productsReceived productsSpent levelName"}));
    EXPECT_EQ(continued.Json("productsReceived"),
              R"({"items":[{"item":{"itemName":"Paid","itemType":"Continue","itemAmount":1}}]})");
    // The price of the continue, 200, as opposed to the free one above.
    EXPECT_THAT(continued.Json("productsSpent"), testing::HasSubstr(R"("virtualCurrencyAmount":200)"));
    EXPECT_EQ(Only(level, "uiInteraction")["UIName"], "Continue");
    Expect("autoplay");
    // One attempt can end twice: the loss above sent a matchEnd with "False", and the win after
    // the continue sends another with "True".
    const PostedEvent& wonAfterAll = Only(Arrivals(), "matchEnd");
    EXPECT_EQ(wonAfterAll["levelPassed"], "True");
    EXPECT_EQ(wonAfterAll["continueUsed"], "1");

    // A lost level that the player gives up, once its kind of block has been shown.
    Expect("level 3");
    Expect("tutorial");
    Arrivals();
    Board::Find()->FailLevel();
    Expect("until LevelFailedOverlay");
    EXPECT_EQ(Only(Arrivals(), "matchEnd")["levelPassed"], "False");
    Expect("wait 1");
    Expect("tap GiveUp");
    // The reported name has a space, unlike the name the control is tapped by.
    EXPECT_EQ(Only(Arrivals(), "uiInteraction")["UIName"], "Give Up");

    // A booster bought during a level, once it has been handed over.
    user().FindItem<TutorialStateItem>()->Add(
        *locator().GetService<IDescriptionDatabase>()->FindDescription<TutorialDescription>(BombHandOverId));
    // Enough for the bomb, which costs 200 below.
    GiveBoth(ItemIdConstants::COIN_CURRENCY_ID, 1000);
    // A new player owns one bomb, as bomb_balance showed in the first level. With none left,
    // tapping the booster leads to buying it.
    GiveBoth(GameplayData::BOMB_ID, 0);
    Expect("level 3");
    const std::string purchaseMatch = Only(Arrivals(), "levelStart")["matchID"];
    Expect("tap Bomb");
    Expect("wait 0.5");
    Expect("tap Buy");
    const PostedEvent& bought = Only(Arrivals(), "boosterPurchased");
    EXPECT_EQ(bought.keys(), Keys({"itemID inMatch matchID productsReceived productsSpent"}));
    EXPECT_EQ(bought["itemID"], "50001");
    EXPECT_EQ(bought["inMatch"], "True");
    EXPECT_EQ(bought["matchID"], purchaseMatch);
    // Only the beginning is compared; what follows the item's type is left open.
    EXPECT_THAT(
        bought.Json("productsReceived"),
        testing::StartsWith(R"({"items":[{"item":{"itemName":"Bomb","itemType":"In-Level Boosters",)"));
    EXPECT_EQ(bought.Json("productsSpent"),
              R"({"virtualCurrencies":[{"virtualCurrency":{"virtualCurrencyName":"Coins",)"
              R"("virtualCurrencyType":"EARNED","virtualCurrencyAmount":200}}]})");

    // A whole area restored, and the next one unlocked. The purchase overlay closes first.
    Expect("wait 1");
    Expect("tap Quit");
    Expect("wait 0.5");
    Expect("tap Continue");
    Expect("until MainMenu");
    RunUntilHome();
    // Drops the events of the purchase's aftermath and of leaving the level, so that the next
    // batch starts with the area.
    Arrivals();
    GiveBoth(ItemIdConstants::STAR_CURRENCY_ID, 1000);
    DecorationAreaController& areas = *locator().GetService<DecorationAreaController>();
    // Held for the whole stage, so the loop keeps to this area even if the active one changes once
    // its last task is done.
    const std::shared_ptr<DecorationAreaItem> area = areas.activeArea();
    ASSERT_TRUE(area);
    std::vector<std::string> taskNames;
    for (const auto& task : area->tasks()) {
        if (task->isComplete) continue; // the first, bought in its tutorial
        // Tasks are completed through the controller and not by taps, with their names noted in
        // the same order for the comparison below.
        areas.CompleteTask(task->description());
        taskNames.push_back(task->description().name());
        // Frames pass between one task and the next, so their events carry different times and the
        // sort in Arrivals can keep them in order.
        Expect("wait 0.2");
        RunUntilHome();
        areas.MarkTaskSeenCompleted(task->description());
    }
    // Taken once after the loop, so this batch holds the taskCompleted of every task, and Only
    // would not fit.
    std::vector<PostedEvent> restored = Arrivals();
    std::vector<std::string> completed;
    for (const PostedEvent& event : restored) {
        if (event.name() != "taskCompleted") continue;
        EXPECT_EQ(event.keys(), Keys({"areaName areaProgress taskID taskName productsSpent"}));
        completed.push_back(event["taskName"]);
    }
    // Comparing whole lists catches a missing, repeated or misplaced task alike.
    EXPECT_EQ(completed, taskNames);
    const auto unlocked =
        std::ranges::find_if(restored, [](const PostedEvent& e) { return e.name() == "taskUnlocked"; });
    // Guards the dereference that follows. Several tasks may have been unlocked; the first event
    // is the one checked.
    ASSERT_NE(unlocked, restored.end());
    EXPECT_EQ(unlocked->keys(), Keys({"taskID taskName stars areaProgress"}));

    Expect("tap Tasks");
    const PostedEvent& tasksTap = Only(Arrivals(), "uiInteraction");
    EXPECT_EQ(tasksTap.keys(), Keys({"UIName UIAction UIType areaProgress"}));
    // With every task done the progress reads "1". The tap on Tasks reports it, while the taps on
    // Map and Quit above do not.
    EXPECT_EQ(tasksTap["areaProgress"], "1");
    Expect("wait 0.5");
    Expect("tap Close");
    Expect("until ShowRewardsView");
    // Closing the task list is what brings up the rewards, and the area's completion has been sent
    // by the time they show.
    const PostedEvent& areaCompleted = Only(Arrivals(), "areaCompleted");
    EXPECT_EQ(areaCompleted.keys(), Keys({"areaName productsReceived productsSpent"}));
    Expect("wait 0.5");
    Expect("tap Continue");
    Expect("wait 2");
    Expect("tap Continue");
    Expect("until UnlockAreaView");
    Expect("wait 0.5");
    Expect("tap Continue");
    Expect("wait 2");
    // This batch spans everything from the rewards to the last tap, so the unlocking may have been
    // sent at any of those steps.
    const PostedEvent& areaUnlocked = Only(Arrivals(), "areaUnlocked");
    EXPECT_EQ(areaUnlocked.keys(), Keys({"areaName tasksInArea"}));
    // areaCompleted comes from an earlier batch but is a copy of its own, so it can still be read
    // here.
    EXPECT_NE(areaUnlocked["areaName"], areaCompleted["areaName"]);

    // Every event went through the suite once, and none was sent twice.
    std::map<std::string, int> uuids;
    // A new entry of the map starts at zero, so the first sight of an ID gives 1 and a repeat
    // gives 2, which fails with the event's name.
    for (const PostedEvent& event : all) EXPECT_EQ(++uuids[event["eventUUID"]], 1) << event.name();
}

} // namespace
