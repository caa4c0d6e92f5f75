#include "player/PlayerTest.h"
#include "player/account/IMainController.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/requirements/IRequirementContext.h"
#include "player/tutorials/TutorialGameAction.h"
#include "player/tutorials/TutorialManager.h"
#include "player/tutorials/TutorialStateItem.h"
#include "player/validation/ResourceCommands.h"

namespace {

/// Answers every question with no, which the tests' tutorials never ask.
class NoContext final : public IRequirementContext {
public:
    bool HasCompletedTask(const DecorationAreaTaskDescription&) const override { return false; }
    bool HasCompletedTutorial(const TutorialDescription&) const override { return false; }
    bool HasCompletedLevel(const BaseLevelDescription&) const override { return false; }
    bool IsViewActive(const AssetReference<Template>&) const override { return false; }
    bool IsLevelActive(const BaseLevelDescription&) const override { return false; }
};

class TutorialManagerTest : public PlayerTest {
protected:
    void SetUp() override {
        AddStandardContent();
        // Listed first, so that only the flag keeps the automatic trigger away from it.
        descriptions.Add("Tutorials/Hidden", "{is: TestTutorial, id: 6010, ignoreAutoPlayTutorial: true}");
        descriptions.Add(
            "Tutorials/Lead",
            "{is: TestTutorial, id: 6011, nextTutorial: Tutorials/Hidden, rewards: {rewards: ["
            "{is: ResourceRewardDescription, resourceItemDescription: Items/Coins, count: 7}]}}");
        descriptions.Add(
            "Tutorials/Again",
            "{is: TestTutorial, id: 6012, repeatable: true, ignoreAutoPlayTutorial: true, rewards: "
            "{rewards: [{is: ResourceRewardDescription, resourceItemDescription: Items/Coins, "
            "count: 3}]}}");
        Start();
        manager = std::make_unique<TutorialManager>(validationService.get(), gameActionQueue.get(),
                                                    mainController, locator.get());
        mainController.UserReadyEvent.Raise(user());
        manager->CompletedTutorialEvent.Subscribe(manager.get(), [this](const TutorialDescription& tutorial) {
            completed.push_back(tutorial.Id());
        });
    }

    void TearDown() override { manager.reset(); }

    /// As the main controller does each frame.
    void RunQueue() {
        for (int i = 0; i < 3; ++i) {
            gameActionQueue->Update();
            RunFrames();
        }
    }

    TestTutorial& Tutorial(const std::string& name) {
        return descriptions.Get<TestTutorial>("Tutorials/" + name);
    }
    void FinishCurrent() { manager->FinishTutorial(*manager->currentTutorial()); }

    IMainController mainController;
    std::unique_ptr<TutorialManager> manager;
    TutorialManager::Context context = std::make_shared<NoContext>();
    std::vector<int> completed;
};

TEST_F(TutorialManagerTest, TwoTriggersQueueOneTutorialWhoseChangesAreSavedWhenItEnds) {
    EXPECT_TRUE(manager->TryTriggerTutorial(context));
    EXPECT_TRUE(manager->TryTriggerTutorial(context)) << "still eligible, though it is dropped";
    EXPECT_FALSE(manager->isShowingTutorial()) << "queued, not started";
    RunQueue();
    ASSERT_TRUE(manager->isShowingTutorial());
    EXPECT_EQ(manager->currentTutorial()->Id(), 6001);
    EXPECT_TRUE(gameActionQueue->HasGameAction<TutorialGameAction>());

    const int savedCoins = LocalUserNodeExtensions::GetItemCount(*LoadFromDisk(), Item("Coins"));
    ASSERT_TRUE(Run<UseResourceItemValidationCommand>(Item<ResourceItemDescription>("Booster")));
    SettleSaves();
    EXPECT_EQ(LocalUserNodeExtensions::GetItemCount(*LoadFromDisk(), Item("Booster")), 3)
        << "held back while the tutorial runs";

    FinishCurrent();
    SettleSaves();
    const auto disk = LoadFromDisk();
    EXPECT_EQ(LocalUserNodeExtensions::GetItemCount(*disk, Item("Booster")), 2);
    EXPECT_EQ(LocalUserNodeExtensions::GetItemCount(*disk, Item("Coins")), savedCoins + 10);
    EXPECT_EQ(LiveCount("Coins"), savedCoins + 10);
    EXPECT_TRUE(user().FindItem<TutorialStateItem>()->IsCompleted(Tutorial("First")));
    EXPECT_EQ(completed, std::vector<int>{6001});

    // The single queued request was the only one: nothing follows.
    RunQueue();
    EXPECT_FALSE(manager->isShowingTutorial());
    EXPECT_FALSE(gameActionQueue->HasGameAction<TutorialGameAction>());
}

TEST_F(TutorialManagerTest, AHiddenTutorialStartsOnlyAsTheNextOfAnother) {
    manager->FinishTutorial(Tutorial("First")); // out of the way, without ever being started
    ASSERT_TRUE(manager->TryTriggerTutorial(context));
    RunQueue();
    ASSERT_TRUE(manager->isShowingTutorial());
    EXPECT_EQ(manager->currentTutorial()->Id(), 6011) << "the first in the list is never picked by itself";

    FinishCurrent();
    EXPECT_TRUE(manager->isShowingTutorial()) << "stays set until the next one starts";
    RunQueue();
    ASSERT_TRUE(manager->isShowingTutorial());
    EXPECT_EQ(manager->currentTutorial()->Id(), 6010);
    FinishCurrent();
    EXPECT_FALSE(manager->isShowingTutorial());
    EXPECT_FALSE(manager->TryTriggerTutorial(context)) << "every automatic one is done";
    EXPECT_EQ(completed, (std::vector<int>{6001, 6011, 6010}));
}

TEST_F(TutorialManagerTest, OnlyARepeatableTutorialComesBackAndItsRewardsComeOnce) {
    const int coins = LiveCount("Coins");
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(manager->TryTriggerTutorial(&Tutorial("Again"), context)) << round;
        RunQueue();
        ASSERT_TRUE(manager->isShowingTutorial());
        FinishCurrent();
        RunQueue();
    }
    EXPECT_EQ(LiveCount("Coins"), coins + 3);
    EXPECT_EQ(user().FindItem<TutorialStateItem>()->completedIds(), std::vector<int>{6012});
    EXPECT_EQ(completed, (std::vector<int>{6012, 6012}));

    manager->FinishTutorial(Tutorial("First"));
    EXPECT_FALSE(manager->TryTriggerTutorial(&Tutorial("First"), context));
    EXPECT_FALSE(manager->CanTutorialBeTriggered(nullptr, context));
}

TEST_F(TutorialManagerTest, TheManagerReadsTheRecordOfEachUserThatBecomesReady) {
    manager->FinishTutorial(Tutorial("First"));

    // Made before any user, as start-up makes it.
    IMainController another;
    TutorialManager late(validationService.get(), gameActionQueue.get(), another, locator.get());
    EXPECT_FALSE(late.HasCompleted(&Tutorial("First")));
    EXPECT_FALSE(late.TryTriggerTutorial(context)) << "no user, no tutorials";

    another.UserReadyEvent.Raise(user());
    EXPECT_TRUE(late.HasCompleted(&Tutorial("First")));
    EXPECT_FALSE(late.HasCompleted(&Tutorial("Lead")));

    late.Destroy();
    EXPECT_FALSE(another.UserReadyEvent.hasSubscribers());
}

} // namespace
