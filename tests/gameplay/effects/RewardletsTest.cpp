/*
 * Checks how won rewards and cleared blocks fly over the home screen, in a small scene written as
 * YAML. A reward action is left in the locator, and as the scene starts it is taken out and put at
 * the front of the queue, so rewards must be left before EnterHome. The fixture owns the locator,
 * views and queue itself; Pump moves the queue and the frames on together, so a test can stop at a
 * chosen moment and count flights and arrivals.
 */
#include "app/RegisterTypes.h"
#include "foundation/actions/GameActionQueue.h"
#include "foundation/services/ServiceLocator.h"
#include "gameplay/effects/IHomeScreen.h"
#include "gameplay/effects/MainMenuRewardletsManager.h"
#include "gameplay/effects/RewardletTarget.h"
#include "gameplay/effects/RewardletsManager.h"
#include "gameplay/effects/ShowRewardletsInMainMenuAction.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "player/items/ItemDescription.h"
#include "shell/scenes/SceneController.h"
#include "shell/views/View.h"
#include "shell/views/ViewManager.h"
#include "support/PackedContentTest.h"

namespace {

/// The home screen as the flying rewards see it. Its area may still be loading.
class TestHomeScreen final : public View, public IHomeScreen {
public:
    static void Describe(TypeBuilder<TestHomeScreen>& type) { type.Base<View>(); }

    // Read when a screen is constructed, to set its isReady. Being static it outlasts a test, so a
    // test that turns it off has to turn it on again.
    static inline bool startsReady = true;

    bool isAreaReady() const override { return isReady; }

    void FinishLoadingArea() {
        // Set before the event is raised, so a listener that asks isAreaReady during AreaReady
        // gets true.
        isReady = true;
        AreaReady.Raise();
    }

    bool isReady = startsReady;
};

/// Marks an arrival effect, so that the test can count them.
class ArrivalMarker final : public Component {
public:
    static void Describe(TypeBuilder<ArrivalMarker>&) {}
};

void RegisterTypes(TypeRegistry& types) {
    RegisterGameTypes(types);
    types.Add<TestHomeScreen, ArrivalMarker>();
}

/// Something else that waits in the action queue.
class ProbeAction final : public IGameAction {
public:
    void Start(IServiceLocator&) override { started = true; }
    bool started = false;
};

class RewardletsTest : public PackedContentTest {
protected:
    RewardletsTest() : PackedContentTest(RegisterTypes) {
        // The gem has the same rewardlet component as the coin, but the scene's one
        // RewardletTarget names Items/Coin, so a gem has nowhere to fly to. The waits in the tests
        // follow from the times set in this scene.
        Ship({{"Items/Coin.yaml", R"(
is: ItemDescription
id: 1001
componentDescriptions:
  - {is: StackableComponentDescription, id: 1, permanent: true}
  - {is: RewardletComponentDescription, id: 2, prefabAssetReference: Effects/CoinFlight}
)"},
              {"Items/Gem.yaml", R"(
is: ItemDescription
id: 1077
componentDescriptions:
  - {is: StackableComponentDescription, id: 1, permanent: true}
  - {is: RewardletComponentDescription, id: 2, prefabAssetReference: Effects/CoinFlight}
)"},
              {"Effects/CoinFlight.yaml", "components: {ItemRewardlet: {pathOffset: [1, 0.5]}}\n"},
              {"Effects/Arrival.yaml", "components: {ArrivalMarker: {}}\n"},
              {"Views/Home.yaml", R"(
components: {RectTransform: {anchor: Stretch}, Canvas: {}, TestHomeScreen: {viewType: Screen}}
)"},
              {"Scenes/Home.yaml", R"(
objects:
  - name: Controller
    components: {SceneController: {startingView: Views/Home}}
  - name: Rewards
    position: [0, -4]
    components:
      MainMenuRewardletsManager: {mainMenuSceneController: Controller, timeBetweenRewardlets: 0.5, duration: 2}
  - name: CoinCounter
    position: [3, 4]
    components: {RewardletTarget: {description: Items/Coin, fxPrefab: {asset: Effects/Arrival}, fxTimeout: 0.3}}
  - name: BlockRewards
    components:
      BlockClearRewardletsManager:
        {delay: 0.2, duration: 0.5, queueDelay: 0.05, horizontalRangeMin: 0, horizontalRangeMax: 0}
)"}});
        locator.Register(Ref<Tracked>(&views));
        locator.Register(Ref<Tracked>(&queue));
        views.AssignServices(locator);
    }

    /// The won level's rewards, as the complete overlay leaves them for the home scene.
    std::shared_ptr<ShowRewardletsInMainMenuAction> LeaveRewards(std::initializer_list<const char*> items) {
        RewardsDescription rewards;
        for (const char* item : items) {
            auto reward = std::make_shared<ResourceRewardDescription>();
            reward->resourceItemDescription = &Load(item);
            rewards.rewards.push_back(reward);
        }
        auto action = std::make_shared<ShowRewardletsInMainMenuAction>(std::move(rewards));
        locator.Register(std::shared_ptr<Tracked>(action));
        return action;
    }

    void EnterHome() {
        const auto load = assets().LoadScene("Scenes/Home");
        ASSERT_TRUE(load.WaitForCompletion());
        World::Get().Find<SceneController>()->AssignServices(locator);
        // The scene starts before the queue next moves on.
        RunFrames();
    }

    ItemDescription& Load(const std::string& path) {
        held.push_back(assets().Load<ItemDescription>(path));
        return *held.back().WaitForCompletion();
    }

    // Counts the rewardlets that are flying, or with false those made but still waiting inactive.
    // The sum of both calls is the number that exist at all.
    static int Count(bool active) {
        int count = 0;
        for (const Ref<ItemRewardlet>& flying : World::Get().FindAll<ItemRewardlet>(Inactive::Include))
            count += flying->object().activeInHierarchy() == active;
        return count;
    }

    /// Frames as the main controller runs them, which also moves the action queue on.
    void Pump(double seconds) {
        // Rounded to whole frames but at least one, so Pump(0) runs a single frame.
        for (long frame = 0; frame < std::max(1L, std::lround(seconds / FrameSeconds)); ++frame) {
            queue.Update();
            RunFrames();
        }
    }

    // Markers stay in the scene once made, so this is the total of arrivals since the scene was
    // loaded.
    static int Arrivals() { return static_cast<int>(World::Get().FindAll<ArrivalMarker>().size()); }

    // Declared before queue, whose constructor takes it: members are built in this order and
    // destroyed in reverse.
    Corvantine::ServiceLocator locator;
    ViewManager views;
    GameActionQueue queue{locator};
    std::vector<AssetHandle<ItemDescription>> held;
};

TEST_F(RewardletsTest, RewardsLeftForTheHomeSceneFlyToTheirCounterOnceItHasStarted) {
    const auto first = LeaveRewards({"Items/Coin"});
    const auto second = LeaveRewards({"Items/Coin"});
    std::vector<const IGameAction*> ended;
    for (const auto& action : {first, second})
        action->EndEvent.Subscribe(&views, [&](IGameAction& done) { ended.push_back(&done); });

    EnterHome();
    Pump(0.3);
    EXPECT_FALSE(locator.GetServiceOrDefault<ShowRewardletsInMainMenuAction>()) << "Both were taken out";
    EXPECT_EQ(ended, (std::vector<const IGameAction*>{second.get(), first.get()}))
        << "Each went to the front of the queue, so the one found last ran first";
    EXPECT_EQ(Count(true), 2);

    // With the 0.3 s before, 2.5 s have passed, more than the 2 s of flight. The counter's timeout
    // is 0.3 s.
    Pump(2.2);
    EXPECT_EQ(Count(true) + Count(false), 0) << "Each is gone on arrival";
    EXPECT_EQ(Arrivals(), 1) << "Both arrived within the counter's timeout";
}

TEST_F(RewardletsTest, ARewardThatNoCounterCountsIsSkippedAndTheQueueGoesOn) {
    const auto action = LeaveRewards({"Items/Gem", "Items/Coin"});
    bool hasEnded = false;
    action->EndEvent.Subscribe(&views, [&](IGameAction&) { hasEnded = true; });
    auto next = std::make_shared<ProbeAction>();
    queue.EnqueueGameAction(next);

    EnterHome();
    Pump(0.3);
    EXPECT_TRUE(hasEnded);
    EXPECT_TRUE(next->started) << "A scene load that waits behind it would run";
    EXPECT_EQ(Count(true), 1) << "The coin flies all the same";
    const std::vector<std::string> warnings = log.TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("Gem"));
}

TEST_F(RewardletsTest, RewardsWaitForTheAreaAndThenSetOffOneByOne) {
    TestHomeScreen::startsReady = false;
    LeaveRewards({"Items/Coin", "Items/Coin", "Items/Coin"});
    EnterHome();
    // The screen was built during EnterHome and has read the flag by now, so it can go back to
    // true for later tests.
    TestHomeScreen::startsReady = true;
    Pump(0.5);
    EXPECT_EQ(Count(true) + Count(false), 0) << "Nothing flies over a harbour that is not there yet";

    World::Get().Find<TestHomeScreen>()->FinishLoadingArea();
    Pump(0);
    EXPECT_EQ(Count(true), 1);
    EXPECT_EQ(Count(false), 2);
    // This makes 0.55 s since the first one set off, past the 0.5 s gap; the next 0.5 s bring it
    // to 1.05 s, past the second gap. The first is then still in the air, as its flight takes 2 s,
    // so three are counted.
    Pump(0.55);
    EXPECT_EQ(Count(true), 2);
    Pump(0.5);
    EXPECT_EQ(Count(true), 3);
}

TEST_F(RewardletsTest, BlocksOfOneBatchSetOffOneAfterAnother) {
    EnterHome();
    const Ref<BlockClearRewardletsManager> manager = World::Get().Find<BlockClearRewardletsManager>();
    manager->Clear();
    std::vector<Ref<BlockClearRewardlet>> blocks;
    for (int index = 0; index < 4; ++index) {
        const Ref<BlockClearRewardlet> block =
            SceneObject::Create(fmt::format("Block{}", index))->AddComponent<BlockClearRewardlet>();
        // The target lies along x and a new block stands at x 0, so an x above 0 shows that it has
        // set off.
        block->targetPosition = {10, 0};
        manager->Queue(block);
        blocks.push_back(block);
    }
    manager->Play();

    // The manager's delay is 0.2 s; then each waits 0.1 s, and 0.05 s more than the one before it.
    Pump(0.42);
    // The first leaves at 0.2 + 0.1 = 0.3 s and the fourth at 0.2 + 0.1 + 3 * 0.05 = 0.45 s, so
    // 0.42 s falls between them and 0.5 s after both.
    EXPECT_GT(blocks[0]->transform().position().x, 0);
    EXPECT_EQ(blocks[3]->transform().position().x, 0) << "The fourth sets off 0.25 s after the delay";
    Pump(0.08);
    EXPECT_GT(blocks[3]->transform().position().x, 0);
}

TEST_F(RewardletsTest, ACounterShowsAtMostOneArrivalInItsTimeout) {
    EnterHome();
    const Ref<RewardletTarget> counter = World::Get().Find<RewardletTarget>();
    counter->ShowFX();
    counter->ShowFX();
    EXPECT_EQ(Arrivals(), 1);
    // 0.35 s is longer than the fxTimeout of 0.3 s, so the third call counts again, while the
    // second, in the same frame as the first, did not.
    Pump(0.35);
    counter->ShowFX();
    EXPECT_EQ(Arrivals(), 2);
}

} // namespace
