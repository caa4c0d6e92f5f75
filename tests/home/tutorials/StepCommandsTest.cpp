/*
 * Runs step commands one at a time against the real game at its home screen, with no script around
 * them, and checks what each one changed. A test gets its command from Command, which hands it the
 * game's services, fills in its fields and calls Run. Commands that work by tag act on the small
 * canvas that TaggedUI spawns, while the others act on the game's own records, tasks, views and
 * dialogue.
 */
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "home/HomeTest.h"
#include "home/decoration/DecorationAreaController.h"
#include "home/decoration/tasks/DecorationTasksView.h"
#include "home/dialogue/DialogueSequence.h"
#include "home/dialogue/DialogueService.h"
#include "home/screen/NotEnoughStarsOverlay.h"
#include "home/tutorials/commands/DialogueStepCommands.h"
#include "home/tutorials/commands/RecordStepCommands.h"
#include "home/tutorials/commands/UIStepCommands.h"
#include "home/tutorials/commands/ViewStepCommands.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/ui/controls/Button.h"
#include "player/items/ItemDescription.h"
#include "player/items/ItemIdConstants.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/progress/DecorationDescriptions.h"
#include "playtest/TutorialsDone.h"
#include "shell/widgets/ToggleButton.h"

using ItemIdConstants::STAR_CURRENCY_ID;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr int BlastCircleId = 50101;

/// Step commands run on the real game, at its home screen.
class StepCommandsTest : public HomeTest {
protected:
    StepCommandsTest() {
        CompleteEveryTutorial(locator());
        RunFor(1);
    }

    template <class T>
    T Command(T command) {
        // Run relies on these services, so they are assigned before the test sees the command. The
        // command comes back by value: the test owns it, and may change its fields and run it
        // again.
        command.AssignServices(locator());
        return command;
    }

    template <class T = ResourceItemDescription>
    Ref<T> Item(int id) const {
        return locator().GetService<IDescriptionDatabase>()->FindDescription<T>(id);
    }

    /// Tagged pieces of UI on a canvas of their own, known to the tag manager.
    Ref<SceneObject> TaggedUI() {
        // Each piece serves a case. Lamp is on both a shown and a hidden object, Hidden has two
        // tags and a renderer on an inactive child, Press is a plain button, and Toggle is one
        // that can be locked.
        const Ref<SceneObject> ui = Spawn(R"(
components:
  RectTransform: {anchor: Stretch}
  Canvas: {mode: Camera, sortingOrder: 300}
children:
  - name: Shown
    components:
      TrackedUITag: {tags: [Lamp]}
      SpriteRenderer: {}
  - name: Hidden
    active: false
    components:
      TrackedUITag: {tags: [Lamp, Rope]}
    children:
      - name: Wick
        active: false
        components:
          SpriteRenderer: {}
  - name: Press
    components:
      RectTransform: {size: 100}
      Image: {}
      Button: {}
      TrackedUITag: {tags: [Press]}
  - name: Toggle
    components:
      RectTransform: {size: 100}
      Image: {}
      Button: {}
      ToggleButton: {button: Toggle}
      TrackedUITag: {tags: [Toggle]}
)");
        ServiceLocatorExtensions::ProvideServices(locator(), *ui);
        return ui;
    }
};

TEST_F(StepCommandsTest, GuaranteeingAnItemGivesOnlyWhatIsMissingToBothRecords) {
    struct Case {
        int held, required, expected;
    };
    // Held, required, expected. With 1 held and 3 required the command gives 2, ending at 3; with
    // 2 held and 1 required it gives nothing and takes nothing away.
    for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{2, 1, 2}, Case{1, 3, 3}}) {
        // Sets the count instead of adding to it: the second case begins with the 1 left by the
        // first, and still expects 1 at the end.
        GiveBoth(BlastCircleId, c.held);
        auto command = Command(GuaranteeEnoughResourceItemStepCommand{});
        command.itemDescription = Item(BlastCircleId);
        command.requiredAmount = c.required;
        command.Run();
        EXPECT_EQ(Count(BlastCircleId), c.expected) << c.held << " of " << c.required;
        EXPECT_EQ(SavedCount(BlastCircleId), c.expected) << c.held << " of " << c.required;
    }
}

TEST_F(StepCommandsTest, ATaskThatThePlayerCannotAffordFailsAsInTheListAndIsNotMarkedSeen) {
    const DecorationAreaTaskDescription& first = Task(0);
    int failures = 0;
    controller().TaskFailed.Subscribe(Owner(home()), [&](DecorationAreaTask&) { ++failures; });
    // With no stars at all, the attempt has to fail whatever the task costs.
    GiveBoth(STAR_CURRENCY_ID, 0);
    auto command = Command(TryCompleteTaskStepCommand{});
    command.taskId = first.Id();
    command.Run();
    RunFor(0.5);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(area().FindTaskById(first.Id())->isComplete);
    EXPECT_FALSE(area().FindTaskById(first.Id())->hasCompleteBeenSeen);
    EXPECT_TRUE(Active<NotEnoughStarsOverlay>());

    // The overlay from the failed attempt is closed first, so that the second one starts from the
    // plain home screen.
    views().currentOverlay->Back();
    RunFor(0.5);
    // Enough for the whole area, and so for its first task. The same command is run again to show
    // that the earlier failure leaves nothing behind in it.
    GiveBoth(STAR_CURRENCY_ID, StarsForTheArea());
    command.Run();
    // Checked without letting time pass: the task is complete and marked as seen by the time Run
    // returns.
    EXPECT_TRUE(area().FindTaskById(first.Id())->isComplete);
    EXPECT_TRUE(area().FindTaskById(first.Id())->hasCompleteBeenSeen);
}

TEST_F(StepCommandsTest, UICommandsReachEveryTaggedObjectHiddenOnesIncluded) {
    const Ref<SceneObject> ui = TaggedUI();
    // isVisible is left at its default, which hides.
    auto hide = Command(SetUIVisibleStepCommand{});
    hide.tags = {"Lamp"};
    hide.Run();
    EXPECT_FALSE(ui->Find("Shown")->activeSelf());
    auto show = Command(SetUIVisibleStepCommand{});
    show.isVisible = true;
    // Hidden is inactive and carries both tags; the command has to find it all the same and turn
    // it on.
    show.tags = {"Rope", "Lamp"};
    show.Run();
    EXPECT_TRUE(ui->Find("Shown")->activeSelf());
    EXPECT_TRUE(ui->Find("Hidden")->activeSelf());

    // Only an active tag counts, and the renderer below it may be hidden.
    auto order = Command(SetSortingOrderStepCommand{});
    order.tagName = "Rope";
    order.sortingOrder = 140;
    order.Run();
    // Wick itself is still inactive, as only its parent was shown. This part depends on the show
    // command above, without which the Rope tag would not be active.
    EXPECT_EQ(ui->Find("Hidden/Wick")->GetComponent<SpriteRenderer>()->sortingOrder(), 140);

    auto disable = Command(ToggleInteractableUIStepCommand{});
    disable.tagNames = {"Press"};
    disable.Run();
    EXPECT_FALSE(ui->Find("Press")->GetComponent<Button>()->interactable());

    const Ref<ToggleButton> toggle = ui->Find("Toggle")->GetComponent<ToggleButton>();
    auto lock = Command(ToggleLockableUIStepCommand{});
    lock.lockUI = true;
    lock.uiTagNames = {"Toggle"};
    lock.Run();
    EXPECT_EQ(toggle->state(), ButtonStateName::Locked);
    // The same command with the flag turned round undoes its own lock.
    lock.lockUI = false;
    lock.Run();
    EXPECT_NE(toggle->state(), ButtonStateName::Locked);
}

TEST_F(StepCommandsTest, ACommandWhoseTargetIsMissingLogsTheMistakeAndChangesNothing) {
    const Ref<SceneObject> ui = TaggedUI();
    auto hide = Command(SetUIVisibleStepCommand{});
    hide.tags = {"Lantern"};
    hide.Run();
    auto lock = Command(ToggleLockableUIStepCommand{});
    lock.lockUI = true;
    lock.uiTagNames = {"Press"}; // a button that cannot be locked
    lock.Run();
    auto order = Command(SetSortingOrderStepCommand{});
    order.tagName = "Press"; // nothing drawn by a renderer
    order.Run();
    Command(AdvanceDialogueStepCommand{}).Run(); // no dialogue on the screen
    auto task = Command(TryCompleteTaskStepCommand{});
    task.taskId = 4242;
    task.Run();

    const std::vector<std::string> errors = log.TakeErrors();
    // One for each command above: an unknown tag, a button without a lock, a tagged object without
    // a renderer, no dialogue to advance, and a task id that is not in the area. None of them
    // throws out of Run, or the test would stop there.
    EXPECT_EQ(errors.size(), 5u);
    EXPECT_THAT(errors, Contains(HasSubstr("\"Lantern\"")));
    EXPECT_TRUE(ui->Find("Shown")->activeSelf());
}

TEST_F(StepCommandsTest, DialogueCommandsActOnTheDialogueThatIsShowing) {
    DialogueSequence sequence;
    // Two lines, so that advancing from the first lands on index 1 instead of ending the dialogue.
    sequence.dialogueSteps.resize(2);
    sequence.dialogueSteps[0].text = "QuitAppTitle";
    sequence.dialogueSteps[1].text = "QuitAppMessage";
    const Ref<DialogueService> dialogue = locator().GetService<DialogueService>();
    dialogue->StartSequence(&sequence);

    auto still = Command(SetDialogueInteractiveStepCommand{});
    still.Run();
    EXPECT_FALSE(dialogue->dialogueView()->interactable());
    // The view was made not interactable just above, yet the dialogue moves on: the command is not
    // held back the way a player's tap is.
    Command(AdvanceDialogueStepCommand{}).Run();
    EXPECT_EQ(dialogue->currentStepIndex(), 1);
    // The sequence is a local of this test, so the dialogue is stopped while it still exists.
    dialogue->StopSequence();
}

TEST_F(StepCommandsTest, TheTasksViewOpensFromItsOwnTemplate) {
    auto command = Command(ShowDecorationTasksViewStepCommand{});
    // The command opens whatever view this reference names, so it has to be set before Run.
    command.viewPrefabReference = AssetReference<Template>("Prefabs/Home/TasksView");
    command.Run();
    RunFor(0.5);
    EXPECT_TRUE(Active<DecorationTasksView>());
}

} // namespace
