/*
 * Checks timed waits, the price of skipping one, and how a cash price is shared between two
 * wallets. Times are given as offsets from one fixed `now`, so no result depends on the machine's
 * clock. The cash tests set the live wallets first and then compare both the shares reported and
 * the counts left.
 */
#include "player/PlayerTest.h"
#include "player/costs/Appointment.h"
#include "player/items/StackableComponent.h"
#include "player/record/AppointmentNode.h"
#include "player/record/JsonSerializationUtils.h"

namespace {

class CostsTest : public PlayerTest {
protected:
    CostsTest() {
        AddStandardContent();
        descriptions.Add("Prices", "{is: AppointmentCostDescription, id: 1010}");
        Start();
    }

    // Sets the count on the live stack directly, without a command. The user must already hold the
    // item, because the result of FindItem is used unchecked.
    void SetLive(const std::string& name, int count) {
        user().FindItem(Item(name).Id())->stackableComponent()->SetCount(count);
    }

    const DateTime now = JsonSerializationUtils::ReadDateTime(1'700'000'000'000);
};

TEST_F(CostsTest, AWaitRunsFromItsStartAndIsSavedInWholeMilliseconds) {
    Appointment wait(100);
    EXPECT_FALSE(wait.IsCompleted(now) || wait.IsActive(now));
    EXPECT_EQ(wait.GetElapsedTime(now), 0);
    EXPECT_EQ(wait.GetTimeLeft(now), 100);
    EXPECT_EQ(wait.GetCompleteTime(), std::nullopt);

    // Progress is turned into an earlier start: 0.25 of 100 seconds puts the start 25 seconds
    // before `now` and leaves 75. The end is inclusive, so the wait is active at 74 and completed
    // at exactly 75.
    wait.Restart(now, 0.25f);
    EXPECT_EQ(wait.startTime, now.AddSeconds(-25));
    EXPECT_EQ(wait.GetTimeLeft(now), 75);
    EXPECT_EQ(wait.GetCompleteTime(), now.AddSeconds(75));
    EXPECT_TRUE(wait.IsActive(now.AddSeconds(74)));
    EXPECT_TRUE(wait.IsCompleted(now.AddSeconds(75)));
    wait.Restart(now, 7);
    EXPECT_TRUE(wait.IsCompleted(now)) << "progress stops at the whole wait";

    // A wait counts in seconds and its node in milliseconds, so 30.7 is written as 30700.
    wait.Start(now, 30.7f, 0);
    const auto saved = std::static_pointer_cast<AppointmentNode>(wait.ToNode());
    EXPECT_EQ(saved->startTime, 1'700'000'000'000);
    EXPECT_EQ(saved->duration, 30700);
    Appointment read;
    read.FromNode(*saved);
    EXPECT_EQ(read.startTime, now);
    EXPECT_EQ(read.duration, 30) << "the fraction of a second is dropped";

    AppointmentNode onRecord;
    AppointmentNodeExtensions::Start(onRecord, now, 30);
    EXPECT_EQ(onRecord.duration, 30000);
    EXPECT_FALSE(AppointmentNodeExtensions::IsCompleted(onRecord, now.AddSeconds(29.9)));
    EXPECT_TRUE(AppointmentNodeExtensions::IsCompleted(onRecord, now.AddSeconds(30)));

    // A skipped wait counts as completed at once, but has no completion time to report.
    wait.ForceSkip();
    EXPECT_TRUE(wait.IsCompleted(now));
    EXPECT_EQ(wait.GetCompleteTime(), std::nullopt);
}

TEST_F(CostsTest, ASkipCostsCashByTheHourLeftAndIsBoughtOnce) {
    const auto& prices = descriptions.Get<AppointmentCostDescription>("Prices");
    // These prices fit a rate of 20 an hour: 9000 seconds are 2.5 hours and cost 50, while 90
    // seconds come to 0.5 and are charged as 1.
    EXPECT_EQ(prices.GetCost(90).count, 1);
    EXPECT_EQ(prices.GetCost(0).count, 0);
    EXPECT_EQ(prices.GetCost(9000).count, 50);
    EXPECT_FALSE(prices.CanSkipWithAd(1)) << "no wait is short enough for an ad by default";

    Appointment wait(3600);
    wait.Restart(now, 0);
    SetLive("Promo", 5);
    SetLive("Paid", 14);
    // Half of the 3600 seconds is left, which costs 10. Promo gives all of its 5 and Paid the
    // other 5, so Paid drops from 14 to 9.
    const auto paid = wait.TryBuySkip(user(), now.AddSeconds(1800));
    ASSERT_TRUE(paid.has_value());
    EXPECT_TRUE(wait.skipped);
    ASSERT_EQ(paid->size(), 2u);
    EXPECT_EQ((*paid)[0].count, 5);
    EXPECT_EQ((*paid)[1].count, 5);
    EXPECT_EQ(LiveCount("Paid"), 9);
    EXPECT_FALSE(wait.TryBuySkip(user(), now.AddSeconds(1800)));
    EXPECT_EQ(LiveCount("Paid"), 9);
    EXPECT_EQ(wait.GetSkipCost(now.AddSeconds(1800)), std::nullopt);
}

TEST_F(CostsTest, CashIsTakenFromThePromotionalWalletFirstAndRefundedToIt) {
    struct Case {
        int promo, paid;
        std::vector<std::pair<int, int>> taken; // (wallet id, count); empty when it cannot be paid.
    };
    // The price is 10 in each case. With 4 and 20, Promo gives 4 and Paid 6; with 3 and 5 there
    // are only 8, so nothing may be taken.
    for (const Case& c : {Case{4, 20, {{1004, 4}, {1005, 6}}}, Case{15, 0, {{1004, 10}}},
                          Case{0, 10, {{1005, 10}}}, Case{3, 5, {}}}) {
        SetLive("Promo", c.promo);
        SetLive("Paid", c.paid);
        const auto deducted = CashCostDescription(10).TryDeduct(user());
        std::vector<std::pair<int, int>> taken;
        for (const ResourceCostDescription& share : deducted.value_or(DeductedCosts()))
            taken.emplace_back(share.resourceItemDescription->Id(), share.count);
        EXPECT_EQ(taken, c.taken) << c.promo << " " << c.paid;
        EXPECT_EQ(deducted.has_value(), !c.taken.empty());
        // The total falls by the whole price or not at all, which rules out a partial payment when
        // the cash is short.
        const int left = deducted ? c.promo + c.paid - 10 : c.promo + c.paid;
        EXPECT_EQ(LiveCount("Promo") + LiveCount("Paid"), left) << c.promo << " " << c.paid;
    }
    // The refund follows no deduction here, and the whole 10 still goes to Promo.
    SetLive("Promo", 0);
    CashCostDescription(10).Refund(user());
    EXPECT_EQ(LiveCount("Promo"), 10);
}

} // namespace
