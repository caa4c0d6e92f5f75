/*
 * Drives the decoration area controller directly, without the screen's buttons, and checks which
 * events it raises and what it changes. Heard subscribes to the controller and logs its events in
 * order; a test acts, then calls Take() to read and empty the log, so each check covers just what
 * happened since the one before. Results are compared in the live items and in the saved nodes,
 * because a purchase, a completion or an unlock has to reach both.
 */
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "home/HomeTest.h"
#include "home/decoration/DecorationAreaController.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/progress/DecorationDescriptions.h"
#include "player/record/LocalUserNode.h"
#include "player/record/LocalUserNodeExtensions.h"

using ItemIdConstants::COIN_CURRENCY_ID;
using ItemIdConstants::STAR_CURRENCY_ID;

namespace {

/// What the controller has said, in order.
struct Heard : Tracked {
    std::vector<std::string> events;
    // Gains one entry for each AreaComplete. Take() leaves it alone, so its size counts the
    // completions of the whole test.
    std::vector<Rewards> rewards;
    // Set by ActiveAreaChanged and by AreaUnlocked, whichever came last; null after the active
    // area was cleared.
    std::shared_ptr<DecorationAreaItem> lastArea;

    // The handlers capture this object's address, so events go to the Heard that was built here
    // and not to a copy of it.
    explicit Heard(DecorationAreaController& controller) {
        controller.ActiveAreaChanged.Subscribe(this, [this](const std::shared_ptr<DecorationAreaItem>& area) {
            events.push_back("ActiveAreaChanged");
            lastArea = area;
        });
        controller.TaskCompleted.Subscribe(this, [this](DecorationAreaTask& task) {
            events.push_back(fmt::format("TaskCompleted {}", task.id()));
        });
        controller.TaskFailed.Subscribe(this, [this](DecorationAreaTask& task) {
            events.push_back(fmt::format("TaskFailed {}", task.id()));
        });
        controller.AreaUnlocked.Subscribe(this, [this](const std::shared_ptr<DecorationAreaItem>& area) {
            events.push_back(fmt::format("AreaUnlocked {}", area->itemDescription().Id()));
            lastArea = area;
        });
        controller.AreaComplete.Subscribe(this, [this](DecorationAreaItem& area, const Rewards& granted) {
            events.push_back(fmt::format("AreaComplete {}", area.itemDescription().Id()));
            rewards.push_back(granted);
        });
    }

    // Hands over the log and leaves it empty for the next check; rewards and lastArea keep their
    // values.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class DecorationAreaControllerTest : public HomeTest {
protected:
    // Null when the saved record does not hold the active area; otherwise the result of looking up
    // the task's id in it.
    const DecorationAreaTaskNode* SavedTask(const DecorationAreaTaskDescription& task) const {
        const auto* savedArea =
            LocalUserNodeExtensions::FindItem<DecorationAreaItemNode>(saved(), area().itemDescription().Id());
        return savedArea ? savedArea->FindTaskWithId(task.Id()) : nullptr;
    }

    /// Buys every task of the active area, and lets each new look play out.
    void BuyAllTasks() {
        // A flat five stars a task, whatever each one costs: four tasks give 20. The sum has to
        // cover the whole area, or the later purchases fail.
        GiveBoth(STAR_CURRENCY_ID, static_cast<int>(area().tasks().size()) * 5);
        for (const auto& task : area().tasks()) {
            controller().CompleteTask(task->description());
            RunFor(2);
        }
    }
};

TEST_F(DecorationAreaControllerTest, TheActiveAreaChangesOnlyToAnotherObject) {
    Heard heard(controller());
    // Shares ownership, so the very same object can be set again after the active area has been
    // null.
    const std::shared_ptr<DecorationAreaItem> first = controller().activeArea();

    controller().SetActiveArea(first);
    EXPECT_THAT(heard.Take(), testing::IsEmpty());

    // Null counts as a change like any other. Until the area is set back, area() must not be
    // called, since it dereferences the active area.
    controller().SetActiveArea(nullptr);
    EXPECT_THAT(heard.Take(), testing::ElementsAre("ActiveAreaChanged"));
    EXPECT_EQ(heard.lastArea, nullptr);

    controller().SetActiveArea(first);
    EXPECT_THAT(heard.Take(), testing::ElementsAre("ActiveAreaChanged"));
    EXPECT_EQ(heard.lastArea, first);
}

TEST_F(DecorationAreaControllerTest, ATaskIsBoughtOnceAndOnlyWithStarsEnough) {
    Heard heard(controller());
    const DecorationAreaTaskDescription& pier = Task(0);
    const int id = pier.Id();

    // A task of an area that is not the active one is not looked at.
    controller().CompleteTask(*Area("Boatyard").tasks.front());
    EXPECT_THAT(heard.Take(), testing::IsEmpty());

    // The player has no stars yet, so the purchase is refused, and the refusal must leave the
    // count and the task as they were.
    controller().CompleteTask(pier);
    EXPECT_THAT(heard.Take(), testing::ElementsAre(fmt::format("TaskFailed {}", id)));
    EXPECT_EQ(Count(STAR_CURRENCY_ID), 0);
    EXPECT_FALSE(area().FindTaskById(id)->isComplete);

    // Two stars for a task that costs one: the star left over shows that the price was taken, and
    // not the whole count.
    GiveBoth(STAR_CURRENCY_ID, 2);
    controller().CompleteTask(pier);
    EXPECT_THAT(heard.Take(), testing::ElementsAre(fmt::format("TaskCompleted {}", id)));
    EXPECT_TRUE(area().FindTaskById(id)->isComplete);
    ASSERT_NE(SavedTask(pier), nullptr);
    EXPECT_TRUE(SavedTask(pier)->isComplete);
    EXPECT_EQ(Count(STAR_CURRENCY_ID), 1);
    EXPECT_EQ(SavedCount(STAR_CURRENCY_ID), 1);
    RunFor(2);

    // The remaining star would pay the price, so this refusal can come only from the task being
    // done already.
    controller().CompleteTask(pier);
    EXPECT_THAT(heard.Take(), testing::ElementsAre(fmt::format("TaskFailed {}", id)));
    EXPECT_EQ(Count(STAR_CURRENCY_ID), 1);
    EXPECT_EQ(SavedCount(STAR_CURRENCY_ID), 1);
    RunFor(1);
}

TEST_F(DecorationAreaControllerTest, AnAreaCompletesOnceWhenEveryTaskIsDoneAndGrantsItsRewardsOnce) {
    Heard heard(controller());
    const DecorationAreaItemDescription& pier = area().itemDescription();

    // No task is done yet, so trying to complete the area must stay silent.
    controller().TryCompleteArea(pier);
    EXPECT_THAT(heard.Take(), testing::IsEmpty());

    BuyAllTasks();
    // Drops the events of the purchases, so that the next check sees AreaComplete alone.
    heard.Take();
    // Read after the purchases and before completion, so the difference taken below is the area's
    // reward.
    const int coins = Count(COIN_CURRENCY_ID);
    controller().TryCompleteArea(pier);
    EXPECT_THAT(heard.Take(), testing::ElementsAre(fmt::format("AreaComplete {}", pier.Id())));
    ASSERT_EQ(heard.rewards.size(), 1u);
    EXPECT_FALSE(heard.rewards[0].empty());
    EXPECT_TRUE(area().isComplete);
    EXPECT_TRUE(LocalUserNodeExtensions::FindItem<DecorationAreaItemNode>(saved(), pier.Id())->isComplete);
    const int granted = Count(COIN_CURRENCY_ID) - coins;
    EXPECT_GT(granted, 0);
    EXPECT_EQ(SavedCount(COIN_CURRENCY_ID), Count(COIN_CURRENCY_ID));

    // However often the task list closes afterwards.
    controller().TryCompleteArea(pier);
    controller().TryCompleteArea(pier);
    EXPECT_THAT(heard.Take(), testing::IsEmpty());
    EXPECT_EQ(Count(COIN_CURRENCY_ID), coins + granted);
    RunFor(1);
}

TEST_F(DecorationAreaControllerTest, UnlockingGivesANewAreaToBothRecordsAndAHeldOneNothing) {
    Heard heard(controller());

    // The player already holds the active area, so unlocking it again raises nothing.
    controller().UnlockArea(area().itemDescription());
    EXPECT_THAT(heard.Take(), testing::IsEmpty());

    const DecorationAreaItemDescription& boatyard = Area("Boatyard");
    ASSERT_FALSE(user().HasItem(boatyard));
    controller().UnlockArea(boatyard);
    // Asks only that AreaUnlocked is among the events, which leaves room for others raised by the
    // same call.
    EXPECT_THAT(heard.Take(), testing::Contains(fmt::format("AreaUnlocked {}", boatyard.Id())));
    EXPECT_EQ(heard.lastArea, user().FindItem<DecorationAreaItem>(boatyard.Id()));
    EXPECT_NE(LocalUserNodeExtensions::FindItem<DecorationAreaItemNode>(saved(), boatyard.Id()), nullptr);

    controller().UnlockArea(boatyard);
    EXPECT_THAT(heard.Take(), testing::IsEmpty());
    RunFor(1);
}

TEST_F(DecorationAreaControllerTest, MarkingSeenWantsATaskThatIsDone) {
    const DecorationAreaTaskDescription& pier = Task(0);
    // The task is not bought yet, so the mark must not stick; the same call after the purchase
    // sets it in both records.
    controller().MarkTaskSeenCompleted(pier);
    EXPECT_FALSE(area().FindTaskById(pier.Id())->hasCompleteBeenSeen);

    GiveBoth(STAR_CURRENCY_ID, 1);
    controller().CompleteTask(pier);
    RunFor(2);
    controller().MarkTaskSeenCompleted(pier);
    EXPECT_TRUE(area().FindTaskById(pier.Id())->hasCompleteBeenSeen);
    EXPECT_TRUE(SavedTask(pier)->hasCompleteBeenSeen);
}

} // namespace
