/*
 * Exercises the two ways rewards are handed out: lists whose entries are rolled one by one, and a
 * bucket that deals entries by weight until it resets. The fixture adds a chest description to the
 * standard content before starting the services. Lists are built in code through a helper, while
 * chests are created from the shared description, so a change to that description affects the
 * chests of the same test. Randomness is met with counts over many rolls or with totals that hold
 * in whatever order entries are dealt.
 */
#include <set>

#include "player/PlayerTest.h"
#include "player/rewards/BucketRewardsItem.h"
#include "player/rewards/ResourceReward.h"

namespace {

class RewardsTest : public PlayerTest {
protected:
    RewardsTest() {
        AddStandardContent();
        descriptions.Add("Items/Chest",
                         "{is: BucketRewardsItemDescription, id: 7001, resetCount: 100, rewardsEntries: "
                         "[{id: 1, weight: 2}, {id: 2, weight: 1}]}");
        Start();
    }

    template <class T>
    std::shared_ptr<T> Entry(float chance, std::function<void(T&)> set = {}) {
        // The item is filled in just for types that have such a field, and the callback runs last,
        // so it can override what was set before it.
        auto entry = std::make_shared<T>();
        entry->chance = chance;
        if constexpr (requires { entry->resourceItemDescription; })
            entry->resourceItemDescription = &Item("Gem");
        if (set) set(*entry);
        return entry;
    }

    std::shared_ptr<BucketRewardsItem> NewChest() {
        return std::static_pointer_cast<BucketRewardsItem>(Item("Chest").CreateItem());
    }
};

TEST_F(RewardsTest, EachRollTakesItsChanceAndRangeAndOwnedEntriesNeedTheItem) {
    RewardsDescription list;
    // The order matters below: the range entry has chance 1 and comes first, so front() is its
    // reward, and back() is the owned entry. Chance 0 gives nothing and the owned entry gives
    // nothing without a gem, so a list has 1 reward, or 2 when the 0.5 entry hits.
    list.rewards = {Entry<ResourceRangeRewardDescription>(1,
                                                          [](auto& e) {
                                                              e.min = 2;
                                                              e.max = 4;
                                                          }),
                    Entry<ResourceRewardDescription>(0), Entry<ResourceRewardDescription>(0.5f),
                    Entry<OwnedResourceRewardDescription>(1)};
    std::set<int> amounts;
    int halves = 0;
    for (int roll = 0; roll < 400; ++roll) {
        const Rewards rewards = list.CreateRewards(user());
        ASSERT_FALSE(rewards.empty());
        amounts.insert(rewards.front()->count);
        halves += rewards.size() == 2;
    }
    EXPECT_EQ(amounts, (std::set{2, 3, 4}));
    // 400 rolls at 0.5 give 200 on average with a standard deviation of 10, so these bounds lie
    // five deviations away and a chance failure is very rare.
    EXPECT_GT(halves, 150);
    EXPECT_LT(halves, 250);

    // Each record is asked whether it holds the item.
    const RewardDescription& owned = *list.rewards.back();
    user().AddItem(Item("Gem"), 1);
    EXPECT_NE(owned.CreateReward(user()), nullptr);
    EXPECT_EQ(owned.CreateReward(record()), nullptr) << "the record holds no gem";

    EXPECT_FALSE(list.IsDeterministic());
    // Removes the entry that ranges from 2 to 4; those left have fixed counts.
    list.rewards.erase(list.rewards.begin());
    EXPECT_TRUE(list.IsDeterministic()) << "chances below 1 do not count";

    ResourceReward gems(&Item("Gem"), 2);
    EXPECT_TRUE(gems.TryAdd(ResourceReward(&Item("Gem"), 3)));
    EXPECT_FALSE(gems.TryAdd(ResourceReward(&Item("Coins"), 3)));
    EXPECT_EQ(gems.count, 5);
}

TEST_F(RewardsTest, ABucketDealsEachEntryAsOftenAsItsWeightThenStartsOver) {
    const std::shared_ptr<BucketRewardsItem> chest = NewChest();
    std::multiset<int> dealt;
    // Weights 2 and 1 make a full bucket of three. The order is random, hence a multiset.
    for (int pick = 0; pick < 3; ++pick) dealt.insert(chest->PickNextRewardsEntry()->id);
    EXPECT_EQ(dealt, (std::multiset{1, 1, 2}));
    EXPECT_TRUE(chest->IsEmpty());
    chest->PickNextRewardsEntry();
    int obtained = 0;
    for (const auto& [entry, count] : chest->GetRewardsEntryCountsObtained()) obtained += count;
    EXPECT_EQ(obtained, 1) << "the fourth pick comes after a reset";

    // What it has dealt is saved with the item.
    chest->LootRewardsEntry(2);
    const auto copy = NewChest();
    copy->ReadItemNode(*chest->WriteItemNode());
    EXPECT_EQ(copy->GetRewardsEntryCountsObtained(), chest->GetRewardsEntryCountsObtained());
    EXPECT_EQ(copy->GetRewardsEntryCountsLeft(), chest->GetRewardsEntryCountsLeft());

    auto unknown = std::static_pointer_cast<BucketRewardsItemNode>(chest->WriteItemNode());
    // No entry of the description has this id, so the saved state cannot be matched and reading
    // must throw.
    unknown->rewardEntries->front()->id = 9;
    EXPECT_THROW(NewChest()->ReadItemNode(*unknown), ArgumentException);
}

TEST_F(RewardsTest, ABucketWithAResetCountStartsOverAfterThatManyLoots) {
    // Lowered below the bucket's three entries, so the reset comes from the count and not from
    // running empty. Loots 1 and 2 reach it; the third clears the counts first and is then counted
    // itself, which leaves 1 and 0.
    descriptions.Get<BucketRewardsItemDescription>("Items/Chest").resetCount = 2;
    const std::shared_ptr<BucketRewardsItem> chest = NewChest();
    chest->LootRewardsEntry(1);
    chest->LootRewardsEntry(2);
    EXPECT_TRUE(chest->ShouldReset());
    chest->LootRewardsEntry(1);
    const auto counts = chest->GetRewardsEntryCountsObtained();
    // The counts are keyed by the address of the entry, so this must be a reference; a copy would
    // have other addresses.
    const auto& entries = descriptions.Get<BucketRewardsItemDescription>("Items/Chest").rewardsEntries;
    EXPECT_EQ(counts.at(&entries[0]), 1);
    EXPECT_EQ(counts.at(&entries[1]), 0);
}

} // namespace
