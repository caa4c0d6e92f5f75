/*
 * Throws a long random sequence of commands at a started player and checks that the live user, the
 * record in memory and the record read back from disk stay the same text. RunRandomCommand picks a
 * command and its input and ignores whether it was refused, since a refusal must leave the records
 * alike too. The test compares at intervals, then restarts and compares again, and the next run
 * goes on from the reloaded player.
 */
#include "host/core/Random.h"
#include "player/PlayerTest.h"
#include "player/record/JsonSerializationUtils.h"
#include "player/validation/DecorationCommands.h"
#include "player/validation/LevelCommands.h"
#include "player/validation/RechargeableCommands.h"
#include "player/validation/ResourceCommands.h"

namespace {

class Agreement : public PlayerTest {
protected:
    Agreement() {
        AddStandardContent();
        Start();
    }

    /// One command of any kind, on any input, at a time that moves mostly forward.
    void RunRandomCommand(RandomGenerator& random) {
        // RangeInt leaves out its upper bound, so names.size() keeps the index inside the list,
        // and RangeInt(1, 4) below gives levels 1 to 3.
        const auto any = [&](std::initializer_list<const char*> names) {
            return std::string(names.begin()[random.RangeInt(0, static_cast<int>(names.size()))]);
        };
        // Steps run from 600 seconds back to 3599 forward, so the life timer also meets a clock
        // that goes backwards.
        now = now.AddSeconds(random.RangeInt(-600, 3600));
        const std::string task = any({"Paint", "Roof", "Flag"});
        const auto& area = Item<DecorationAreaItemDescription>(any({"Harbour", "Quay"}));
        auto& lives = Item<RechargeableItemDescription>("Lives");
        const auto ignore = [] {};
        switch (random.RangeInt(0, 14)) {
            case 0: Command<AttemptLevelValidationCommand>()->Run(Level(random.RangeInt(1, 4))); break;
            case 1: Command<CompleteLevelValidationCommand>()->Run(Level(random.RangeInt(1, 4))); break;
            case 2:
                Command<UseResourceItemValidationCommand>()->Run(Item<ResourceItemDescription>("Booster"));
                break;
            case 3:
                Command<RefillResourceItemValidationCommand>()->Run(Item<ResourceItemDescription>("Booster"));
                break;
            case 4:
                Command<ChargeRechargeableItemValidationCommand>()->Run(lives, now, ignore, ignore);
                break;
            case 5:
                Command<RefillRechargeableItemValidationCommand>()->Run(lives, now, ignore, ignore);
                break;
            case 6:
                Command<DeductRechargeableItemValidationCommand>()->Run(lives, now, ignore, ignore);
                break;
            case 7: Command<AddRechargeableItemValidationCommand>()->Run(lives, now, ignore, ignore); break;
            case 8: Command<CompleteTaskValidationCommand>()->Run(Task(task)); break;
            case 9:
                Command<SetTaskCustomizationValidationCommand>()->Run(
                    Task(task),
                    random.RangeInt(0, 2) == 0
                        ? nullptr
                        : &descriptions.Get<DecorationCustomizationDescription>("Customizations/Blue"));
                break;
            case 10: Command<MarkTaskCompleteSeenValidationCommand>()->Run(Task(task)); break;
            case 11: Command<UnlockAreaValidationCommand>()->Run(area); break;
            case 12: Command<CompleteAreaValidationCommand>()->Run(area); break;
            // The draw ends at 13 and the cases at 12, so this branch stands for 13 alone; a new
            // case needs a higher bound too.
            default: {
                auto add = Command<AddResourceItemValidationCommand>();
                add->count = random.RangeInt(0, 12);
                add->Run(Item<ResourceItemDescription>(any({"Coins", "Stars", "Promo", "Paid", "Booster"})),
                         {}, {}, random.RangeInt(0, 2) == 0);
                // Command hands out the registered instance, so the random count would otherwise
                // stay in it for later use.
                add->count = 1;
            }
        }
    }

    DateTime now = JsonSerializationUtils::ReadDateTime(1'700'000'000'000);
};

TEST_F(Agreement, ThousandsOfRandomCommandsLeaveTheLiveTheSavedAndTheReloadedRecordAlike) {
    RandomGenerator random(20240611);
    for (int run = 0; run < 4; ++run) {
        for (int step = 0; step < 1000; ++step) {
            RunRandomCommand(random);
            // Several commands pile up between frames. Step 994 is the last multiple of 7, so the
            // commands of steps 995 to 999 get no frame here before Restart.
            if (step % 7 == 0) RunFrames();
            if (step % 50 == 0) {
                ASSERT_EQ(LiveCanonical(), Canonical(record())) << "run " << run << " step " << step;
            }
        }
        // Taken before Restart, which replaces both the live user and the record.
        const std::string expected = LiveCanonical();
        ASSERT_EQ(expected, Canonical(record()));
        // Quitting straight after the last command: its save is finished first.
        Restart();
        EXPECT_EQ(Canonical(*LoadFromDisk()), expected) << "run " << run;
        EXPECT_EQ(LiveCanonical(), expected) << "run " << run;
    }
    // Had the commands all been refused, the comparisons above would hold without proving much;
    // these two checks rule that out.
    EXPECT_TRUE(user().HasItem(5001)) << "the run reached the areas";
    EXPECT_GT(user().FindItem<LevelPackItem>(3001)->LevelAttemps(Level(1)), 0);
}

} // namespace
