/*
 * Drives the tutorial manager through triggering, finishing, abandoning and failing, and checks
 * what reaches the disk at each point. A trigger only queues an action; the tutorial starts when
 * the queue is updated, and from then on changes made by commands are held back in a batch until
 * it ends. Tests therefore trigger, run the queue, act, settle the saves, and compare the live
 * state with the file. Completion is followed through an event that collects ids in order.
 */
#include "player/PlayerTest.h"
#include "player/account/IMainController.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/requirements/IRequirementContext.h"
#include "player/tutorials/TutorialGameAction.h"
#include "player/tutorials/TutorialManager.h"
#include "player/tutorials/TutorialStateItem.h"
#include "player/validation/ResourceCommands.h"
#include "shell/settings/AppRun.h"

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

/// A tutorial whose script cannot be made, as when its template is missing.
class BrokenTutorial final : public TutorialDescription {
public:
    Ref<ITutorialScript> CreateTutorialScriptManager(TutorialManager&, IServiceLocator&) const override {
        // Thrown while the queue starts the tutorial, not when it is requested, so it surfaces in
        // RunQueue().
        throw InvalidOperationException("no template");
    }
};

class TutorialManagerTest : public PlayerTest {
protected:
    void SetUp() override {
        AddStandardContent();
        // Listed first, so that only the flag keeps the automatic trigger away from it.
        descriptions.Add("Tutorials/Hidden", "{is: TestTutorial, id: 6010, ignoreAutoPlayTutorial: true}");
        // This one is open to the automatic trigger and leads on to the hidden one, which makes a
        // chain of 6011 and then 6010.
        descriptions.Add(
            "Tutorials/Lead",
            "{is: TestTutorial, id: 6011, nextTutorial: Tutorials/Hidden, rewards: {rewards: ["
            "{is: ResourceRewardDescription, resourceItemDescription: Items/Coins, count: 7}]}}");
        // Repeatable, but kept from the automatic trigger, so it has to be asked for by name.
        descriptions.Add(
            "Tutorials/Again",
            "{is: TestTutorial, id: 6012, repeatable: true, ignoreAutoPlayTutorial: true, rewards: "
            "{rewards: [{is: ResourceRewardDescription, resourceItemDescription: Items/Coins, "
            "count: 3}]}}");
        // The content has to be complete before this call, and the manager below takes the
        // services that exist after it.
        Start();
        manager = std::make_unique<TutorialManager>(validationService.get(), gameActionQueue.get(),
                                                    mainController, locator.get());
        // The manager learns of its user through this event alone; until it is raised, triggers
        // are refused and nothing counts as completed.
        mainController.UserReadyEvent.Raise(user());
        manager->CompletedTutorialEvent.Subscribe(manager.get(), [this](const TutorialDescription& tutorial) {
            completed.push_back(tutorial.Id());
        });
    }

    // Destroys the manager while the services and the controller it was given are still alive.
    void TearDown() override { manager.reset(); }

    /// As the main controller does each frame.
    void RunQueue() {
        // Each round updates the queue and then runs frames. A test has to call this after a
        // trigger before it can expect a running tutorial.
        for (int i = 0; i < 3; ++i) {
            gameActionQueue->Update();
            RunFrames();
        }
    }

    TestTutorial& Tutorial(const std::string& name) {
        return descriptions.Get<TestTutorial>("Tutorials/" + name);
    }
    // Dereferences the current tutorial, so one must be running.
    void FinishCurrent() { manager->FinishTutorial(*manager->currentTutorial()); }

    /// Starts the first tutorial and spends a booster while it runs.
    void StartFirstAndSpend() {
        // A failed ASSERT leaves this helper and not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(manager->TryTriggerTutorial(&Tutorial("First"), context));
        RunQueue();
        ASSERT_TRUE(manager->isShowingTutorial());
        ASSERT_TRUE(Run<UseResourceItemValidationCommand>(Item<ResourceItemDescription>("Booster")));
        SettleSaves();
    }
    // Reads the file and not the live user, so call SettleSaves() first to see the latest changes.
    int BoostersOnDisk() { return LocalUserNodeExtensions::GetItemCount(*LoadFromDisk(), Item("Booster")); }

    IMainController mainController;
    // Declared after the controller, so that it would be destroyed before it in any case.
    std::unique_ptr<TutorialManager> manager;
    TutorialManager::Context context = std::make_shared<NoContext>();
    std::vector<int> completed;
};

TEST_F(TutorialManagerTest, TwoTriggersQueueOneTutorialWhoseChangesAreSavedWhenItEnds) {
    // Both calls come before the queue runs. The second finds the same tutorial eligible and
    // answers true, but adds no second action, as the end of the test shows.
    EXPECT_TRUE(manager->TryTriggerTutorial(context));
    EXPECT_TRUE(manager->TryTriggerTutorial(context)) << "still eligible, though it is dropped";
    EXPECT_FALSE(manager->isShowingTutorial()) << "queued, not started";
    RunQueue();
    ASSERT_TRUE(manager->isShowingTutorial());
    EXPECT_EQ(manager->currentTutorial()->Id(), 6001);
    EXPECT_TRUE(gameActionQueue->HasGameAction<TutorialGameAction>());

    // Taken from the disk before the end, as the base for the reward of 10 coins that the first
    // tutorial pays.
    const int savedCoins = LocalUserNodeExtensions::GetItemCount(*LoadFromDisk(), Item("Coins"));
    ASSERT_TRUE(Run<UseResourceItemValidationCommand>(Item<ResourceItemDescription>("Booster")));
    SettleSaves();
    EXPECT_EQ(LocalUserNodeExtensions::GetItemCount(*LoadFromDisk(), Item("Booster")), 3)
        << "held back while the tutorial runs";

    FinishCurrent();
    SettleSaves();
    const auto disk = LoadFromDisk();
    // The file goes from 3 boosters to 2 only now: finishing releases the spent one, and the
    // reward is written along with it.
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
    // Finishing works without a start and marks the tutorial completed. The trigger then passes
    // over 6010, which is flagged though listed first, and picks 6011.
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
    // The repeatable tutorial is left, but its flag keeps it from the automatic trigger.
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
    // Two rounds pay 3 coins and not 6, and the id is stored once, while the event is raised on
    // both completions.
    EXPECT_EQ(LiveCount("Coins"), coins + 3);
    EXPECT_EQ(user().FindItem<TutorialStateItem>()->completedIds(), std::vector<int>{6012});
    EXPECT_EQ(completed, (std::vector<int>{6012, 6012}));

    manager->FinishTutorial(Tutorial("First"));
    EXPECT_FALSE(manager->TryTriggerTutorial(&Tutorial("First"), context));
    // A null tutorial is answered with false.
    EXPECT_FALSE(manager->CanTutorialBeTriggered(nullptr, context));
}

TEST_F(TutorialManagerTest, TheManagerReadsTheRecordOfEachUserThatBecomesReady) {
    manager->FinishTutorial(Tutorial("First"));

    // Made before any user, as start-up makes it.
    IMainController another;
    // Listens to a controller of its own that has raised nothing yet, so the completion made
    // through the other manager is not visible to it.
    TutorialManager late(validationService.get(), gameActionQueue.get(), another, locator.get());
    EXPECT_FALSE(late.HasCompleted(&Tutorial("First")));
    EXPECT_FALSE(late.TryTriggerTutorial(context)) << "no user, no tutorials";

    another.UserReadyEvent.Raise(user());
    EXPECT_TRUE(late.HasCompleted(&Tutorial("First")));
    EXPECT_FALSE(late.HasCompleted(&Tutorial("Lead")));

    // Must drop the subscription, or the controller would go on calling a manager that is
    // finished.
    late.Destroy();
    EXPECT_FALSE(another.UserReadyEvent.hasSubscribers());
}

TEST_F(TutorialManagerTest, ATutorialThatEndsBeforeItsScriptLetsTheGameGoOnAndStaysToBeDone) {
    StartFirstAndSpend();
    // Naming a tutorial other than the running one is ignored and not logged: the single warning
    // taken below is about 6001.
    manager->AbandonTutorial(Tutorial("Lead")); // not the one that runs
    EXPECT_TRUE(manager->isShowingTutorial());

    manager->AbandonTutorial(Tutorial("First"));
    SettleSaves();
    // One of 3 boosters was spent. Abandoning ends the batch as finishing does, but neither marks
    // the tutorial completed nor raises the event.
    EXPECT_EQ(BoostersOnDisk(), 2) << "what was held back is saved";
    EXPECT_FALSE(manager->isShowingTutorial());
    EXPECT_FALSE(gameActionQueue->HasGameAction<TutorialGameAction>()) << "the queue is free";
    EXPECT_FALSE(manager->HasCompleted(&Tutorial("First")));
    EXPECT_TRUE(completed.empty());
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("6001")));

    // It comes again, and can be completed then.
    ASSERT_TRUE(manager->TryTriggerTutorial(&Tutorial("First"), context));
    RunQueue();
    ASSERT_TRUE(manager->isShowingTutorial());
    FinishCurrent();
    EXPECT_EQ(completed, std::vector<int>{6001});
}

TEST_F(TutorialManagerTest, ATutorialCutShortByARestartOrAQuitSavesNothing) {
    // Runs the same steps once for each flag, through a pointer to the member.
    for (bool AppRun::*flag : {&AppRun::isRestarting, &AppRun::isQuitting}) {
        // Read anew in each round, because the cleanup at the end of the loop settles saves too.
        const int saved = BoostersOnDisk();
        StartFirstAndSpend();
        AppRun::Get().*flag = true;
        manager->AbandonTutorial(Tutorial("First"));
        // The flag belongs to the shared run state, so it is lowered at once; left up, it would
        // carry over into the next round and other tests. The spent booster still stays off the
        // disk, as the batch is open until EndBatch() below.
        AppRun::Get().*flag = false;
        SettleSaves();
        EXPECT_EQ(BoostersOnDisk(), saved) << "dropped with the run";
        EXPECT_FALSE(manager->isShowingTutorial());

        // The next run's services start afresh; here the old batch and action are let go by hand.
        validationService->EndBatch();
        gameActionQueue->Reset();
        SettleSaves();
    }
}

TEST_F(TutorialManagerTest, ATutorialWhoseScriptCannotBeMadeEndsAtOnceUncompleted) {
    const BrokenTutorial broken;
    // The tutorial is not part of the content, so it is started directly. The failure has to end
    // as a logged error and leave the queue free, not escape from RunQueue().
    manager->ForceStartTutorial(broken);
    RunQueue();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no template")));
    log.TakeWarnings();
    EXPECT_FALSE(manager->isShowingTutorial());
    EXPECT_FALSE(gameActionQueue->HasGameAction<TutorialGameAction>());
    EXPECT_FALSE(manager->HasCompleted(&broken));

    // A change that reaches the disk shows that the failed start left no batch open.
    ASSERT_TRUE(Run<UseResourceItemValidationCommand>(Item<ResourceItemDescription>("Booster")));
    SettleSaves();
    EXPECT_EQ(BoostersOnDisk(), 2) << "saves are no longer held back";
}

} // namespace
