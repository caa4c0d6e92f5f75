/*
 * Runs single commands against a started player and checks the returned success, the live user and
 * the saved record, which must change together. Tests set up a state through GiveBoth or by
 * editing the record directly, run a command, then compare counts or the canonical text of both
 * sides. Where stored data matters, they flush, restart and look again. Lives extends the fixture
 * with times counted from a fixed start, for the tests of the recharge timer.
 */
#include "player/PlayerTest.h"
#include "player/items/RechargeableComponent.h"
#include "player/items/StackableComponent.h"
#include "player/record/JsonSerializationUtils.h"
#include "player/validation/DecorationCommands.h"
#include "player/validation/LevelCommands.h"
#include "player/validation/RechargeableCommands.h"
#include "player/validation/ResourceCommands.h"

namespace {

using LocalUserNodeExtensions::FindItem;
using LocalUserNodeExtensions::FindItemComponent;
using testing::ElementsAre;

class Commands : public PlayerTest {
protected:
    Commands() {
        AddStandardContent();
        Start();
    }

    /// Both records agree, but for uids.
    void ExpectRecordsAgree() { EXPECT_EQ(LiveCanonical(), Canonical(record())); }

    const LevelStatus* LiveStatus(int level) {
        return user().FindItem<LevelPackItem>(3001)->GetLevelStatus(Level(level));
    }
    LevelStatus* SavedStatus(int level) {
        return FindNodeById(FindItem<LevelPackItemNode>(record(), 3001)->levels, Level(level).Id());
    }
    // Needs an unlocked Harbour and one of its tasks, since both lookups are dereferenced. Fetch
    // the task again after Restart, which builds a new user.
    DecorationAreaTask& LiveTask(const std::string& name) {
        return *user().FindItem<DecorationAreaItem>(5001)->FindTaskById(Task(name).Id());
    }
    DecorationAreaItemNode& SavedArea() { return *FindItem<DecorationAreaItemNode>(record(), 5001); }
};

// Pack lists its coin reward first and without a chance, so front() is expected to be coins in
// each of the 30 rounds. From the fourth round on, a level already completed is won again and
// still pays. A separate roll of 1 to 50 coins for the live user, the record or the report would
// soon show as a difference.
TEST_F(Commands, AWinGivesBothRecordsTheOneRollOfItsRewardsAndReportsThatRoll) {
    Rewards reported;
    const auto complete = Command<CompleteLevelValidationCommand>();
    complete->RewardsApplied.Subscribe(complete, [&](const Rewards& rewards) { reported = rewards; });
    for (int round = 0; round < 30; ++round) {
        const int coins = LiveCount("Coins");
        ASSERT_TRUE(Run<AttemptLevelValidationCommand>(Level(1 + round % 3)));
        ASSERT_TRUE(Run<CompleteLevelValidationCommand>(Level(1 + round % 3)));
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.front()->itemDescription->Id(), 1001);
        EXPECT_EQ(LiveCount("Coins"), coins + reported.front()->count);
        ExpectRecordsAgree();
    }
}

TEST_F(Commands, CompletingALevelThatWasNeverAttemptedGivesItAStatusInBothRecords) {
    ASSERT_TRUE(Run<CompleteLevelValidationCommand>(Level(2)));
    ASSERT_TRUE(LiveStatus(2) && SavedStatus(2));
    EXPECT_TRUE(LiveStatus(2)->isCompleted && SavedStatus(2)->isCompleted);
    EXPECT_EQ(SavedStatus(2)->attempts, 0);

    ASSERT_TRUE(Run<AttemptLevelValidationCommand>(Level(1)));
    ASSERT_TRUE(Run<AttemptLevelValidationCommand>(Level(1)));
    EXPECT_EQ(LiveStatus(1)->attempts, 2);
    EXPECT_EQ(SavedStatus(1)->attempts, 2);
    // Level 1 has two attempts but no win, so it is still the next one although level 2 is
    // completed.
    EXPECT_EQ(user().FindItem<LevelPackItem>(3001)->GetNextUncompletedLevel(), &Level(1));
    ExpectRecordsAgree();
}

TEST_F(Commands, ACommandWhoseItemIsMissingFromEitherRecordFailsAndChangesNeither) {
    ASSERT_TRUE(Run<UnlockAreaValidationCommand>(Item<DecorationAreaItemDescription>("Harbour")));
    GiveBoth("Stars", 10);
    // Removes the item from the record alone; the live user keeps it. The item must still be
    // there, since the result of FindItem is dereferenced.
    const auto drop = [&](int id) { LocalUserNodeExtensions::RemoveItem(record(), *FindItem(record(), id)); };
    const auto now = JsonSerializationUtils::ReadDateTime(1'700'000'000'000);

    drop(2001);
    EXPECT_FALSE(Run<UseResourceItemValidationCommand>(Item<ResourceItemDescription>("Booster")));
    EXPECT_EQ(LiveCount("Booster"), 3);

    drop(3001);
    EXPECT_FALSE(Run<AttemptLevelValidationCommand>(Level(1)));
    EXPECT_FALSE(Run<CompleteLevelValidationCommand>(Level(1)));
    EXPECT_FALSE(user().FindItem<LevelPackItem>(3001)->GetLevelStatus(Level(1)));

    drop(5001);
    EXPECT_FALSE(Run<CompleteTaskValidationCommand>(Task("Paint")));
    EXPECT_FALSE(Run<CompleteAreaValidationCommand>(Item<DecorationAreaItemDescription>("Harbour")));
    // Ten stars would have paid for Paint, so the refusal comes from the missing area and not from
    // the price.
    EXPECT_FALSE(LiveTask("Paint").isComplete);

    // An area that only the record holds is not unlocked a second time there.
    const auto& quay = Item<DecorationAreaItemDescription>("Quay");
    LocalUserNodeExtensions::AddItem(record(), quay, userService->uidPool(), 1);
    EXPECT_FALSE(Run<UnlockAreaValidationCommand>(quay));
    EXPECT_FALSE(user().HasItem(quay));
    EXPECT_EQ(LocalUserNodeExtensions::FindItems(record(), quay.Id()).size(), 1u);

    // A life stack whose timer was lost from the record.
    FindItem(record(), 1002)->components->pop_back();
    // Items/Lives declares its stack before its recharge component, so popping the back of the
    // list leaves the stack in place. The command must still refuse, and not take a life without a
    // timer to record it.
    EXPECT_FALSE(
        Run<DeductRechargeableItemValidationCommand>(Item<RechargeableItemDescription>("Lives"), now));
    EXPECT_EQ(LiveCount("Lives"), 5);
    EXPECT_EQ(LiveCount("Stars"), 10);
    EXPECT_EQ(LiveCount("Coins"), 100);
}

TEST_F(Commands, BothRecordsClampAStackAlikeOnAChange) {
    auto add = Command<AddResourceItemValidationCommand>();
    const auto& booster = Item<ResourceItemDescription>("Booster");
    struct Case {
        int before, added, after;
    };
    // With a maximum of 3, 2 + 5 stops at 3 and 1 - 4 stops at 0. The row 3 + 1 changes nothing
    // and still reports success.
    for (const Case c : {Case{2, 5, 3}, Case{3, 1, 3}, Case{1, -4, 0}, Case{0, 2, 2}}) {
        GiveBoth("Booster", c.before);
        add->count = c.added;
        EXPECT_TRUE(Run<AddResourceItemValidationCommand>(booster));
        EXPECT_EQ(LiveCount("Booster"), c.after) << c.before << " + " << c.added;
        EXPECT_EQ(SavedCount("Booster"), c.after) << c.before << " + " << c.added;
    }
    add->count = 1;

    // A count saved above today's maximum reads as it is, and drops to the maximum with its next change.
    FindItemComponent<StackableComponentNode>(record(), 2001)->count = 7;
    // The 7 went straight into the node without a command, so it is flushed to disk before the
    // restart reads it back.
    validationService->ForceFlush();
    Restart();
    EXPECT_EQ(LiveCount("Booster"), 7);
    // 7 less 1 is 6, still above the maximum of 3, so the stack ends at 3.
    EXPECT_TRUE(Run<UseResourceItemValidationCommand>(Item<ResourceItemDescription>("Booster")));
    EXPECT_EQ(LiveCount("Booster"), 3);
    EXPECT_EQ(SavedCount("Booster"), 3);
}

TEST_F(Commands, APriceIsTestedWholeAcrossItsCostsAndWalletsAndPaidAllOrNothing) {
    // The booster's refill takes 2 promotional cash, then 5 cash from either wallet.
    struct Case {
        int promo, paid;
        bool refilled;
        int promoAfter, paidAfter;
    };
    // 2 and 5 pay exactly; 2 and 4 are one short of 7 in total. 7 and 1 show the promotional
    // wallet drained first: 2, then 5, with the paid 1 untouched. 4 and 9 spend 4 promotional and
    // 3 paid, leaving 6. 0 and 9 hold enough in total but lack the 2 that must be promotional.
    for (const Case c : {Case{2, 5, true, 0, 0}, Case{2, 4, false, 2, 4}, Case{6, 0, false, 6, 0},
                         Case{7, 1, true, 0, 1}, Case{4, 9, true, 0, 6}, Case{0, 9, false, 0, 9}}) {
        GiveBoth("Booster", 0);
        GiveBoth("Promo", c.promo);
        GiveBoth("Paid", c.paid);
        EXPECT_EQ(Run<RefillResourceItemValidationCommand>(Item<ResourceItemDescription>("Booster")),
                  c.refilled)
            << c.promo << " " << c.paid;
        EXPECT_EQ(LiveCount("Promo"), c.promoAfter) << c.promo << " " << c.paid;
        EXPECT_EQ(LiveCount("Paid"), c.paidAfter) << c.promo << " " << c.paid;
        EXPECT_EQ(LiveCount("Booster"), c.refilled ? 3 : 0);
        ExpectRecordsAgree();
    }

    // Two costs of one item count together: 3 stars do not pay for 3 and 3 more.
    CostsDescription twice;
    twice.costs.push_back(std::make_shared<ResourceCostDescription>(&Item("Stars"), 3));
    twice.costs.push_back(std::make_shared<ResourceCostDescription>(&Item("Stars"), 3));
    // 5 stars cover either cost of 3 alone but not the 6 together, and the failed payment must not
    // keep the first 3.
    GiveBoth("Stars", 5);
    EXPECT_FALSE(twice.CanAfford(user()));
    EXPECT_FALSE(twice.TryDeduct(user()));
    EXPECT_EQ(LiveCount("Stars"), 5);
    GiveBoth("Stars", 6);
    // TryDeduct works on the live user alone, outside a command, so the record keeps its 6 stars
    // and the two sides are not compared after this.
    EXPECT_TRUE(twice.TryDeduct(user()));
    EXPECT_EQ(LiveCount("Stars"), 0);
}

TEST_F(Commands, TasksArePaidForSeenAndCustomisedInBothRecords) {
    const auto& harbour = Item<DecorationAreaItemDescription>("Harbour");
    EXPECT_FALSE(Run<CompleteTaskValidationCommand>(Task("Paint"))) << "the area is locked";
    ASSERT_TRUE(Run<UnlockAreaValidationCommand>(harbour));
    EXPECT_FALSE(Run<UnlockAreaValidationCommand>(harbour));
    EXPECT_EQ(Command<UnlockAreaValidationCommand>()->unlockedArea(), user().FindItem(5001));

    GiveBoth("Stars", 3);
    EXPECT_FALSE(Run<MarkTaskCompleteSeenValidationCommand>(Task("Paint")));
    ASSERT_TRUE(Run<CompleteTaskValidationCommand>(Task("Paint")));
    EXPECT_FALSE(Run<CompleteTaskValidationCommand>(Task("Paint")));
    EXPECT_FALSE(Run<CompleteAreaValidationCommand>(harbour)) << "the roof is not done";
    ASSERT_TRUE(Run<MarkTaskCompleteSeenValidationCommand>(Task("Paint")));
    ASSERT_TRUE(Run<SetTaskCustomizationValidationCommand>(
        Task("Paint"), &descriptions.Get<DecorationCustomizationDescription>("Customizations/Blue")));
    EXPECT_EQ(LiveTask("Paint").customizationId, 5201);
    EXPECT_EQ(LiveCount("Coins"), 97);
    // Passing null clears the customization, costs nothing and gives back none of the 3 coins paid
    // for Blue.
    ASSERT_TRUE(Run<SetTaskCustomizationValidationCommand>(Task("Paint"), nullptr));
    EXPECT_EQ(LiveTask("Paint").customizationId, std::nullopt);
    EXPECT_EQ(LiveCount("Coins"), 97);

    ASSERT_TRUE(Run<CompleteTaskValidationCommand>(Task("Roof")));
    EXPECT_EQ(LiveCount("Stars"), 0);
    EXPECT_FALSE(Run<CompleteTaskValidationCommand>(Task("Flag"))) << "no star is left for the flag";
    ExpectRecordsAgree();

    const int coins = LiveCount("Coins");
    ASSERT_TRUE(Run<CompleteAreaValidationCommand>(harbour)) << "the flag does not count";
    const Rewards& rewards = Command<CompleteAreaValidationCommand>()->rewards();
    ASSERT_EQ(rewards.size(), 2u);
    // The rewards keep the order of the Harbour description: coins, then gems.
    EXPECT_EQ(LiveCount("Coins"), coins + rewards[0]->count);
    EXPECT_EQ(LiveCount("Gem"), rewards[1]->count);
    EXPECT_FALSE(Run<CompleteAreaValidationCommand>(harbour));
    ExpectRecordsAgree();
    // Canonical sets uids to 0, so ExpectRecordsAgree cannot notice a wrong one; the gems in the
    // record are checked for it here.
    for (const ItemNode* gem : LocalUserNodeExtensions::FindItems(record(), 2002)) EXPECT_GE(gem->uid, 0);
}

TEST_F(Commands, AnAreaReadSkipsOnlyATaskWithNoNodeAndACommandAddsTheNode) {
    ASSERT_TRUE(Run<UnlockAreaValidationCommand>(Item<DecorationAreaItemDescription>("Harbour")));
    GiveBoth("Stars", 2);
    ASSERT_TRUE(Run<CompleteTaskValidationCommand>(Task("Paint")));
    ASSERT_TRUE(Run<CompleteTaskValidationCommand>(Task("Flag")));
    // Roof sits between Paint and Flag in the area, so a reader that matched tasks by position
    // would give Roof the state of Flag.
    std::erase_if(*SavedArea().tasks, [&](const auto& task) { return task->id == Task("Roof").Id(); });
    validationService->ForceFlush();
    Restart();

    EXPECT_TRUE(LiveTask("Paint").isComplete);
    EXPECT_FALSE(LiveTask("Roof").isComplete);
    EXPECT_TRUE(LiveTask("Flag").isComplete) << "a task after the missing one keeps what it had";
    GiveBoth("Stars", 2);
    ASSERT_TRUE(Run<CompleteTaskValidationCommand>(Task("Roof")));
    ASSERT_TRUE(SavedArea().FindTaskWithId(Task("Roof").Id()));
    EXPECT_TRUE(SavedArea().FindTaskWithId(Task("Roof").Id())->isComplete);
    EXPECT_EQ(SavedCount("Coins"), 95);
}

// Times are passed as seconds after start, to be read against the 1800 seconds that one life takes
// to recharge.
class Lives : public Commands {
protected:
    bool Deduct(double at) {
        return Run<DeductRechargeableItemValidationCommand>(lives(), start.AddSeconds(at));
    }
    bool Charge(double at) {
        return Run<ChargeRechargeableItemValidationCommand>(lives(), start.AddSeconds(at));
    }
    bool AddOne(double at) {
        return Run<AddRechargeableItemValidationCommand>(lives(), start.AddSeconds(at));
    }
    Appointment& timer() { return user().FindItem(1002)->rechargeableComponent()->appointment; }
    AppointmentNode& savedTimer() {
        return *FindItemComponent<RechargeableComponentNode>(record(), 1002)->appointment;
    }
    RechargeableItemDescription& lives() { return Item<RechargeableItemDescription>("Lives"); }

    const DateTime start = JsonSerializationUtils::ReadDateTime(1'700'000'000'000);
};

TEST_F(Lives, ASpentLifeComesBackWithTimeAndTheRemainderKeepsCounting) {
    EXPECT_FALSE(Charge(0)) << "full";
    for (int spent = 0; spent < 3; ++spent) ASSERT_TRUE(Deduct(spent * 10));
    EXPECT_EQ(LiveCount("Lives"), 2);
    EXPECT_EQ(timer().startTime, start) << "the timer starts with the first life and is not restarted";
    EXPECT_FALSE(Charge(1799));
    // 4000 seconds hold two whole recharges of 1800. The timer moves on to 3600 and not to 4000,
    // so the 400 seconds left over count towards the next life. The charge at 1799 was one second
    // short of the first.
    ASSERT_TRUE(Charge(4000));
    EXPECT_EQ(LiveCount("Lives"), 4);
    EXPECT_EQ(timer().startTime, start.AddSeconds(3600));
    EXPECT_EQ(savedTimer().startTime, JsonSerializationUtils::WriteDateTime(start.AddSeconds(3600)));
    ExpectRecordsAgree();
    // The 5400 seconds since 3600 are worth 3 lives, but one fills the stack, and the timer then
    // stops.
    ASSERT_TRUE(Charge(9000));
    EXPECT_EQ(LiveCount("Lives"), 5);
    EXPECT_FALSE(timer().HasStarted());
    EXPECT_EQ(savedTimer().startTime, 0);

    ASSERT_TRUE(Deduct(9100));
    EXPECT_TRUE(AddOne(9200));
    EXPECT_FALSE(timer().HasStarted()) << "a full stack needs no timer";
    // Unlike the resource command, which reports success on a full stack, this one refuses.
    EXPECT_FALSE(AddOne(9300));
    ExpectRecordsAgree();
}

TEST_F(Lives, AClockSetFarBackOrForwardLeavesLivesInRange) {
    for (int spent = 0; spent < 5; ++spent) ASSERT_TRUE(Deduct(0));
    EXPECT_FALSE(Deduct(0));
    EXPECT_FALSE(Run<RefillRechargeableItemValidationCommand>(lives(), start)) << "100 coins buy no refill";

    const double year = 365.25 * 24 * 3600;
    // 300, 400, 1000 and 9000 years in seconds are far beyond a 32-bit integer, so the elapsed
    // time and the lives earned from it must not be squeezed into one. Charge may succeed or
    // refuse here; the checks ask that the stack stays between 0 and 5 and is the same on both
    // sides.
    for (const double at : {-year, -300 * year, 1.0, 400 * year, -1000 * year, 9000 * year}) {
        Charge(at);
        EXPECT_GE(LiveCount("Lives"), 0) << at;
        EXPECT_LE(LiveCount("Lives"), 5) << at;
        EXPECT_EQ(LiveCount("Lives"), SavedCount("Lives")) << at;
        // Both run at the odd time, so the next jump is measured from whatever they leave in the
        // timer.
        Deduct(at);
        AddOne(at);
    }
    ExpectRecordsAgree();
    // GiveBoth sets the count and leaves the timer as the jumps left it, so the refill has to cope
    // with that too.
    GiveBoth("Lives", 0);
    GiveBoth("Coins", 400);
    EXPECT_TRUE(Run<RefillRechargeableItemValidationCommand>(lives(), start));
    EXPECT_EQ(LiveCount("Lives"), 5);
    EXPECT_EQ(LiveCount("Coins"), 0);
    ExpectRecordsAgree();
}

} // namespace
