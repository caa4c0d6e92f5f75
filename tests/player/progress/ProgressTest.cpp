/*
 * Checks how progress is worked out for decoration areas, their tasks and level packs. An area is
 * unlocked by creating its item on the live user, tasks are finished by setting their flags, and
 * levels by running commands. The same getters are asked again after each change, so they have to
 * follow the current state of the items.
 */
#include "player/PlayerTest.h"
#include "player/progress/DecorationAreaGroupItem.h"
#include "player/progress/DecorationTasksUtils.h"
#include "player/validation/LevelCommands.h"

namespace {

class ProgressTest : public PlayerTest {
protected:
    ProgressTest() {
        AddStandardContent();
        // A price of one star, shared by Sail and Gated. Free gets no costs, which keeps it out of
        // the task lists below while it still counts towards progress.
        const std::string star =
            "{costs: [{is: ResourceCostDescription, resourceItemDescription: Items/Stars, "
            "count: 1}]}";
        descriptions.Add("Tasks/Sail", "{is: DecorationAreaTaskDescription, id: 5104, costs: " + star + "}");
        descriptions.Add("Tasks/Free", "{is: DecorationAreaTaskDescription, id: 5105}");
        descriptions.Add("Tasks/Gated",
                         "{is: DecorationAreaTaskDescription, id: 5106, costs: " + star +
                             ", requirement: {is: TutorialCompletedRequirement, tutorialDescription: "
                             "Tutorials/First, isCompleted: true}}");
        // The order of tasks here decides the order of the ids expected below. Gated (5106) stands
        // before Sail (5104), so a list sorted by id would fail.
        descriptions.Add("Items/Dock",
                         "{is: DecorationAreaItemDescription, id: 5003, tasks: [Tasks/Paint, Tasks/Roof, "
                         "Tasks/Free, Tasks/Gated, Tasks/Sail, Tasks/Flag]}");
        descriptions.Add(
            "Items/Coast",
            "{is: DecorationAreaGroupItemDescription, id: 5010, areaDescriptions: [Items/Harbour, "
            "Items/Quay, Items/Dock]}");
        Start();
    }

    // Unlocks an area by creating its item on the live user. The caller shares that item with the
    // user, so changing `isComplete` later is seen by the group as well. The name must be that of
    // an area, since the cast is unchecked.
    std::shared_ptr<DecorationAreaItem> Hold(const std::string& area, bool isComplete) {
        auto item = std::static_pointer_cast<DecorationAreaItem>(user().CreateItem(Item(area)));
        item->isComplete = isComplete;
        return item;
    }

    static std::vector<int> IdsOf(const std::vector<Ref<DecorationAreaTask>>& tasks) {
        std::vector<int> ids;
        for (const auto& task : tasks) ids.push_back(task->id());
        return ids;
    }
};

TEST_F(ProgressTest, TheActiveAreaIsTheFirstOneNotCompleteOnceItIsUnlocked) {
    const auto coast = std::static_pointer_cast<DecorationAreaGroupItem>(user().CreateItem(Item("Coast")));
    EXPECT_EQ(coast->GetActiveArea(), nullptr) << "the harbour is still locked";
    EXPECT_EQ(coast->GetActiveOrLastArea(), nullptr);
    EXPECT_EQ(coast->GetNextAreaDescription(), nullptr);

    const auto harbour = Hold("Harbour", true);
    EXPECT_EQ(coast->GetActiveArea(), nullptr) << "the quay is still locked";
    // With no active area, the last one unlocked is given instead. The next area is the quay,
    // although it is still locked.
    EXPECT_EQ(coast->GetActiveOrLastArea(), harbour);
    EXPECT_EQ(coast->GetNextAreaDescription(), &Item<DecorationAreaItemDescription>("Quay"));

    const auto quay = Hold("Quay", false);
    EXPECT_EQ(coast->GetActiveArea(), quay);
    EXPECT_EQ(coast->GetNextAreaDescription(), &Item<DecorationAreaItemDescription>("Dock"));

    // Completing the quay and unlocking a finished dock leaves nothing active. The dock is last in
    // the group, so no area follows it.
    quay->isComplete = true;
    const auto dock = Hold("Dock", true);
    EXPECT_EQ(coast->GetActiveArea(), nullptr);
    EXPECT_EQ(coast->GetActiveOrLastArea(), dock);
    EXPECT_EQ(coast->GetNextAreaDescription(), nullptr);
}

TEST_F(ProgressTest, OnlyCountedTasksMakeProgressAndOnlyPricedTasksAreListed) {
    const auto dock = Hold("Dock", false);
    const auto task = [&](const std::string& name) -> DecorationAreaTask& {
        return *dock->FindTaskById(descriptions.Get<DecorationAreaTaskDescription>("Tasks/" + name).Id());
    };
    TestRequirementContext context;
    // Gated is missing because the context says its tutorial is not completed, and Free because it
    // has no price.
    EXPECT_EQ(IdsOf(DecorationTasksUtils::GetAvailableTask(*dock, context)),
              (std::vector{5101, 5102, 5104, 5103}));
    context.isTutorialCompleted = true;
    EXPECT_EQ(IdsOf(DecorationTasksUtils::GetAvailableTask(*dock, context)),
              (std::vector{5101, 5102, 5106, 5104, 5103}));
    // The last argument caps the list, keeping the first entries.
    EXPECT_EQ(IdsOf(DecorationTasksUtils::GetAvailableTask(*dock, context, 2)), (std::vector{5101, 5102}));

    // Paint is the one task both complete and seen, which sets it apart from the other finished
    // tasks in the checks below.
    task("Paint").isComplete = task("Paint").hasCompleteBeenSeen = true;
    task("Roof").isComplete = task("Free").isComplete = task("Flag").isComplete = true;
    task("Gated").isComplete = true;
    // The count starts again from zero. Sail, the one open task, has no requirement, so any
    // question asked now would be about a finished task.
    context.asked = 0;
    EXPECT_EQ(IdsOf(DecorationTasksUtils::GetAvailableTask(*dock, context)), (std::vector{5104}));
    EXPECT_EQ(context.asked, 0) << "a task that is done is not asked about";
    // Free is complete and unseen too, but is left out for want of a price.
    EXPECT_EQ(IdsOf(DecorationTasksUtils::GetCompletedButNotSeenTasks(*dock)),
              (std::vector{5102, 5106, 5103}));

    // Counted: Paint (seen), Roof, Free, Gated done; Sail open. The flag does not count.
    EXPECT_FLOAT_EQ(dock->progress(), 4.0f / 5);
    EXPECT_FLOAT_EQ(dock->seenProgress(), 1.0f / 5);
    EXPECT_EQ(Hold("Quay", false)->progress(), 1) << "an area with no counted task";
}

TEST_F(ProgressTest, TheNextLevelIsTheFirstOneNotCompletedInPackOrder) {
    const auto pack = user().FindItem<LevelPackItem>(3001);
    EXPECT_EQ(pack->GetNextUncompletedLevel(), &Level(1));
    // A level that was never tried reads as 0 attempts and not completed.
    EXPECT_EQ(pack->LevelAttemps(Level(3)), 0);
    EXPECT_FALSE(pack->HasCompletedLevel(Level(3)));

    // Attempts alone don't complete a level: after three of them, Level 2 is still the next one
    // once Level 1 is done.
    for (int attempt = 0; attempt < 3; ++attempt) ASSERT_TRUE(Run<AttemptLevelValidationCommand>(Level(2)));
    ASSERT_TRUE(Run<CompleteLevelValidationCommand>(Level(1)));
    EXPECT_EQ(pack->GetNextUncompletedLevel(), &Level(2));
    // `pack` was fetched before the commands ran, so they must have updated the held item in
    // place.
    EXPECT_EQ(pack->LevelAttemps(Level(2)), 3);

    ASSERT_TRUE(Run<CompleteLevelValidationCommand>(Level(2)));
    ASSERT_TRUE(Run<CompleteLevelValidationCommand>(Level(3)));
    EXPECT_EQ(pack->GetNextUncompletedLevel(), nullptr);
}

} // namespace
