/*
 * Exercises the live user: adding and removing items, the events this raises, reading a saved
 * record, and the uids given at run time. An item with a stack is held once with a count, while
 * one without is held as that many separate items. The fixture subscribes after Start, so the
 * recorded events come from the test's own calls and not from loading.
 */
#include "player/PlayerTest.h"
#include "player/items/StackableComponent.h"
#include "player/items/UniqueIdCreator.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class LocalUserTest : public PlayerTest {
protected:
    LocalUserTest() {
        AddStandardContent();
        Start();
        user().AddItemEvent.Subscribe(listener, [this](const ItemDescription& item, int count) {
            events.push_back({"+" + item.name(), count});
        });
        user().SubtractItemEvent.Subscribe(listener, [this](const ItemDescription& item, int count) {
            events.push_back({"-" + item.name(), count});
        });
    }

    Tracked listener;
    // The item's name behind a plus or minus sign, with the count that the event carried, in the
    // order raised.
    std::vector<std::pair<std::string, int>> events;
};

TEST_F(LocalUserTest, AStackIsClampedButItsEventsReportTheCountAskedFor) {
    ItemDescription& booster = Item("Booster"); // At most 3, and not kept at 0.
    StackableComponent& stack = *user().FindItem(booster.Id())->stackableComponent();
    int updates = 0;
    stack.CountUpdatedEvent.Subscribe(listener, [&] { ++updates; });

    // SetCount(2) raises the first update. Adding 5 would make 7, is cut to 3 and raises the
    // second, though the event on the user still says 5.
    stack.SetCount(2);
    user().AddItem(booster, 5);
    EXPECT_EQ(stack.count(), 3);
    stack.SetCount(3);
    EXPECT_EQ(updates, 2) << "setting the count it has already raises nothing";
    stack.SetCount(-4);
    EXPECT_EQ(stack.count(), 0);

    // A refused removal raises no event, so the list checked below has no entry for it.
    EXPECT_FALSE(user().TryRemoveItem(booster, 1));
    user().AddItem(booster, 2);
    // Taking the last units lets go of a stack that is not kept at 0: FindItem then gives null,
    // while HasItem still says yes. The two can't stand in for each other.
    EXPECT_TRUE(user().TryRemoveItem(booster, 2));
    EXPECT_EQ(user().FindItem(booster.Id()), nullptr);
    EXPECT_EQ(user().GetItemCount(booster), 0);
    EXPECT_TRUE(user().HasItem(booster.Id())) << "until the user is read again";
    user().AddItem(booster, 3);
    EXPECT_EQ(user().GetItemCount(booster), 3);
    EXPECT_THAT(events, ElementsAre(Pair("+Booster", 5), Pair("+Booster", 2), Pair("-Booster", 2),
                                    Pair("+Booster", 3)));

    // A permanent stack starts empty and stays held when it is spent.
    EXPECT_EQ(Item("Coins").CreateItem()->GetCount(), 0);
    // A stack that is not permanent is created with one unit instead.
    EXPECT_EQ(booster.CreateItem()->GetCount(), 1);
    EXPECT_TRUE(user().TryRemoveItem(Item("Coins"), 100));
    ASSERT_NE(user().FindItem(Item("Coins").Id()), nullptr);
    EXPECT_EQ(user().FindItem(Item("Coins").Id())->GetCount(), 0);
}

TEST_F(LocalUserTest, ItemsWithoutAStackAreHeldAndTakenOneByOne) {
    ItemDescription& gem = Item("Gem");
    // Adding none creates no item but still raises an event, seen below as a count of 0.
    EXPECT_TRUE(user().AddItem(gem, 0).empty());
    EXPECT_EQ(user().AddItem(gem, 3).size(), 3u);
    EXPECT_EQ(user().FindOrCreateItem(gem), user().FindItem(gem.Id())) << "no event for one that is held";
    // Removal is all or nothing: asking for 4 when 3 are held takes none.
    EXPECT_FALSE(user().TryRemoveItem(gem, 4));
    EXPECT_EQ(user().GetItemCount(gem), 3);
    EXPECT_TRUE(user().TryRemoveItem(gem, 2));
    EXPECT_EQ(user().GetItemCount(gem), 1);
    EXPECT_TRUE(user().TryRemoveItem(*user().FindItem(gem.Id())));
    EXPECT_FALSE(user().TryRemoveItem(*gem.CreateItem())) << "it was never held";
    EXPECT_THAT(events, ElementsAre(Pair("+Gem", 0), Pair("+Gem", 3), Pair("-Gem", 2), Pair("-Gem", 1)));
}

TEST_F(LocalUserTest, ReadingARecordTakesItAsItIsAndFailsOnAnUnknownItem) {
    LocalUserNode saved;
    saved.userId = "U";
    saved.debugTimeOffset = 5;
    auto booster = std::make_shared<ItemNode>();
    booster->id = Item("Booster").Id();
    booster->uid = 7;
    auto stack = std::make_shared<StackableComponentNode>();
    stack->id = 1;
    // Three times the maximum of 3 that the booster's description sets.
    stack->count = 9;
    AppendNode(booster->components, stack);
    AppendNode(saved.items, booster);

    LocalUser read(&descriptions, validationService.get());
    read.FromNode(saved);
    EXPECT_EQ(read.analyticsId, "U");
    EXPECT_EQ(read.timeOffset, 5);
    EXPECT_EQ(read.GetItemCount(Item("Booster")), 9) << "a count above today's maximum is read unchanged";
    EXPECT_EQ(read.FindItem(Item("Booster").Id())->uid(), 7);

    auto unknown = std::make_shared<ItemNode>();
    unknown->id = 999;
    // `saved.items` can be used directly here because AppendNode has already put the booster in
    // it.
    saved.items->push_back(unknown);
    EXPECT_THROW(LocalUser(&descriptions, validationService.get()).FromNode(saved),
                 InvalidOperationException);
}

TEST_F(LocalUserTest, RunTimeUidsAreNegativeAndStepPastTheOnesInUse) {
    // The counter is shared state that earlier work may have moved, so it is reset to give known
    // numbers. With -2 registered as taken, the calls give -1 and then -3, and the gem below gets
    // -4.
    UniqueIdCreator::Reset();
    UniqueIdCreator::RegisterExistingId(-2);
    EXPECT_EQ(UniqueIdCreator::GetNextNegativeId(), -1);
    EXPECT_EQ(UniqueIdCreator::GetNextNegativeId(), -3);

    // An item made since the load takes its uid when it is first written, and keeps it.
    const std::shared_ptr<BaseItem> gem = Item("Gem").CreateItem();
    const int uid = gem->WriteItemNode()->uid;
    EXPECT_EQ(uid, -4);
    EXPECT_EQ(gem->uid(), uid);
    EXPECT_EQ(gem->WriteItemNode()->uid, uid);
}

} // namespace
