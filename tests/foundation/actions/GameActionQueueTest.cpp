/*
 * Checks the order in which a queue starts its actions, and what happens when they are moved,
 * removed, forgotten or destroy the queue. The actions add their letter to a shared string as they
 * start, so the string tells the whole course. Lower case letters end within their own start,
 * while capitals run until the test ends them.
 */
#include <gtest/gtest.h>

#include "foundation/actions/GameActionQueue.h"
#include "foundation/services/ServiceLocator.h"

namespace {

struct Action : IGameAction {
    explicit Action(std::function<void(Action&)> start) : start(std::move(start)) {}

    void Start(Corvantine::IServiceLocator&) override { start(*this); }
    void End() { EndEvent.Raise(*this); }

    std::function<void(Action&)> start;
};

// Adds nothing but a type of its own, by which the queue's templated searches can tell it from the
// other actions.
struct LongAction : Action {
    using Action::Action;
};

class GameActionQueueTest : public testing::Test {
protected:
    std::shared_ptr<Action> Quick(char name) {
        return std::make_shared<Action>([this, name](Action& action) {
            started += name;
            action.End();
        });
    }
    std::shared_ptr<LongAction> Long(char name) {
        return std::make_shared<LongAction>([this, name](Action&) { started += name; });
    }

    // The letters of the started actions, in order of their start.
    std::string started;
    Corvantine::ServiceLocator locator;
    // Held by pointer so that an action can destroy the queue in the middle of a test.
    std::unique_ptr<GameActionQueue> queue = std::make_unique<GameActionQueue>(locator);
};

// The first Update starts 'a' and, as that ends at once, goes on to 'B'. Had it stopped after 'a',
// the 'd' put in front would have been next. Ending 'B' starts nothing by itself; the following
// Update then runs both 'd' and 'c'.
TEST_F(GameActionQueueTest, RunsOneAtATimeWithTheFrontFirst) {
    const auto running = Long('B');
    queue->EnqueueGameAction(Quick('a'));
    queue->EnqueueGameAction(running);
    queue->EnqueueGameAction(Quick('c'));
    queue->Update();
    queue->EnqueueGameActionAtFront(Quick('d'));
    queue->Update();
    EXPECT_EQ(started, "aB");
    // HasGameAction counts the running action, while FindQueuedGameAction looks only among those
    // still waiting.
    EXPECT_TRUE(queue->HasGameAction<LongAction>());
    EXPECT_FALSE(queue->FindQueuedGameAction<LongAction>());

    running->End();
    EXPECT_EQ(started, "aB");
    queue->Update();
    EXPECT_EQ(started, "aBdc");
}

TEST_F(GameActionQueueTest, AWaitingActionCanBeMovedUpOrTakenOut) {
    int added = 0;
    queue->GameActionAdded.Subscribe(locator, [&](IGameAction&) { ++added; });
    const auto removed = Quick('a');
    queue->EnqueueGameAction(removed);
    queue->EnqueueGameAction(Quick('b'));
    queue->EnqueueGameAction(Long('C'));
    queue->MoveQueuedGameActionAtFront<LongAction>();
    queue->RemoveGameAction(*removed);
    queue->Update();

    EXPECT_EQ(started, "C");
    // Three additions and the move, which is announced like an addition. The removal is not
    // counted.
    EXPECT_EQ(added, 4);
    EXPECT_FALSE(queue->HasGameAction([&](const IGameAction* action) { return action == removed.get(); }));
}

// Reset drops the running 'A' as well as the waiting 'x', which is why 'x' never shows up. When
// 'A' ends later, the queue must not take that for the end of 'B'.
TEST_F(GameActionQueueTest, TheLateEndOfAForgottenActionChangesNothing) {
    const auto forgotten = Long('A'), next = Long('B');
    queue->EnqueueGameAction(forgotten);
    queue->EnqueueGameAction(Quick('x'));
    queue->Update();
    queue->Reset();
    queue->EnqueueGameAction(next);
    queue->Update();
    forgotten->End();

    EXPECT_EQ(started, "AB");
    EXPECT_EQ(queue->currentGameAction(), next);
}

// The queue is gone before Start returns to its Update, so Update may not touch a member after
// that, nor go on to 'x'.
TEST_F(GameActionQueueTest, AnActionMayDestroyTheQueue) {
    queue->EnqueueGameAction(std::make_shared<Action>([&](Action& action) {
        action.End();
        queue.reset();
    }));
    queue->EnqueueGameAction(Quick('x'));
    queue->Update();
    EXPECT_EQ(started, "");
}

} // namespace
