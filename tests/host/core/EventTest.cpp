/*
 * Checks that references and event subscriptions notice the death of the object they belong to,
 * even while an event is being raised.
 */
#include <gmock/gmock.h>

#include "host/core/Event.h"
#include "host/core/Exceptions.h"

namespace {

using testing::ElementsAre;

TEST(Ref, StaysEmptyWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> stale = first.get();
    first.reset();
    Tracked second;

    // The test proves something only if the new object really took over the old slot.
    ASSERT_EQ(second.lifetime().slot(), stale.lifetime().slot());
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale, Ref<Tracked>());
    EXPECT_NE(stale, Ref(&second));
    EXPECT_THROW(*stale, EmptyRefException);
}

TEST(Event, ARaiseCallsWhoWasThereWhenItBeganLessTheDead) {
    Event<> event;
    Tracked stays, leaves, joins;
    auto dies = std::make_unique<Tracked>();
    std::string calls;
    const Subscription first = event.Subscribe(stays, [&] {
        calls += 'a';
        event.Unsubscribe(leaves);
        dies.reset();
        event.Subscribe(joins, [&] { calls += 'd'; });
    });
    event.Subscribe(leaves, [&] { calls += 'b'; });
    event.Subscribe(*dies, [&] { calls += 'c'; });

    event.Raise();
    // The handler for b is still called, though unsubscribed midway; c is skipped because its
    // owner is dead, and d waits for the next raise.
    EXPECT_EQ(std::exchange(calls, ""), "ab");

    event.Unsubscribe(first);
    event.Raise();
    EXPECT_EQ(calls, "d");
}

TEST(Event, AHandlerMayRaiseAgainAndDestroyTheEvent) {
    auto event = std::make_unique<Event<int>>();
    Tracked owner;
    std::vector<int> seen;
    // At 0 this handler raises 1, and in that inner raise it destroys the event. Both raises still
    // reach the second handler, the inner one first.
    event->Subscribe(owner, [&](int depth) { depth == 0 ? event->Raise(1) : event.reset(); });
    event->Subscribe(owner, [&](int depth) { seen.push_back(depth); });

    event->Raise(0);
    EXPECT_THAT(seen, ElementsAre(1, 0));
}

TEST(Event, LetsGoOfTheHandlersOfDeadOwners) {
    Event<> event;
    const auto captured = std::make_shared<int>();
    // The temporary owner dies at the end of each statement, and the low use count below shows
    // that dead handlers do not pile up.
    for (int i = 0; i < 1000; ++i) event.Subscribe(Tracked(), [captured] {});

    EXPECT_FALSE(event.hasSubscribers());
    EXPECT_LT(captured.use_count(), 10);
}

} // namespace
