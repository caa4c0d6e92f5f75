/*
 * Plays short sequences, built in code, through the real dialogue service and its view over the
 * home screen. The fixture records each step that starts and counts each sequence that finishes,
 * and the tests compare these with what the view shows. A tap and ForceNext differ: a tap on a
 * line that is still appearing first shows it whole, while ForceNext goes straight on. A sequence
 * that is replaced or stopped ends without counting as finished.
 */
#include "foundation/localization/ui/LocalizeText.h"
#include "home/HomeTest.h"
#include "home/decoration/tasks/DecorationTasksView.h"
#include "home/dialogue/DialogueSequence.h"
#include "home/dialogue/DialogueService.h"
#include "home/dialogue/ManagedDialogueView.h"
#include "host/assets/AssetLibrary.h"
#include "host/graphics/Sprite.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/ui/canvas/CanvasGroup.h"
#include "host/ui/canvas/Image.h"
#include "playtest/Sight.h"
#include "playtest/TutorialsDone.h"
#include "shell/widgets/RevealText.h"

namespace {

/// Counts what the service tells it.
class CountingBehaviour final : public DialogueBehaviour {
public:
    void OnDialogueStart() override { ++starts; }
    void OnDialogueEnd() override { ++ends; }

    int starts = 0;
    int ends = 0;
};

/// Marlo's lines on the real dialogue view of the game, over its home screen.
class DialogueTest : public HomeTest {
protected:
    DialogueTest() {
        CompleteEveryTutorial(locator());
        // This second passes before the subscriptions below, so whatever the service says during
        // it is not counted in started or finished.
        RunFor(1);
        service = locator().GetService<DialogueService>();
        service->StepStarted.Subscribe(Owner(lifetime_),
                                       [this](const DialogueStep& step) { started.push_back(step.text); });
        service->SequenceFinished.Subscribe(Owner(lifetime_), [this] { ++finished; });
        const AssetHandle<DialogueCharacter> load =
            AssetLibrary::Get().Load<DialogueCharacter>("Dialogue/Marlo");
        // Blocks until the character is loaded, so that Line can put it into steps right away.
        marlo = load.WaitForCompletion();
    }

    /// A line in a pose of Marlo's; `pose` null is a line that nobody speaks.
    DialogueStep& Line(DialogueSequence& sequence, std::string text, const char* pose = "") {
        // Use the returned reference before adding another line, as a growing container may move
        // its steps.
        DialogueStep& step = sequence.dialogueSteps.emplace_back();
        step.text = std::move(text);
        // Tests the pointer and not the text: any string adds a speaker, even one that names no
        // known pose, and only nullptr leaves the step without one.
        if (pose) {
            auto speaker = std::make_shared<CharacterDialogueStepData>();
            speaker->name = PrimaryCharacter;
            speaker->character = marlo;
            speaker->stateId = pose;
            step.stepData.push_back(speaker);
        }
        return step;
    }

    // Works only while a dialogue is open. The cast is to a reference, so a view of another class
    // throws instead of giving null.
    ManagedDialogueView& view() const { return dynamic_cast<ManagedDialogueView&>(*service->dialogueView()); }
    bool isRevealing() const { return view().revealText->isRevealing(); }
    bool isArrowShown() const { return view().arrow->activeInHierarchy(); }

    /// The sprite of the pose on show, once it has loaded.
    std::string Pose() {
        RunFrames(2);
        const auto& poses = view().characterContainer->children();
        if (poses.empty()) return "";
        // Takes the last child as the pose on show, so an earlier one still in the container does
        // not change the answer.
        const Ref<Image> image = poses.back()->GetComponentInChildren<Image>();
        return image && image->sprite ? image->sprite->path() : "";
    }

    // Taps a fixed point rather than a named object, so the tap goes to whatever takes hits there.
    void TapTheDialogue() { Tap({20, 600}); }

    Ref<DialogueService> service;
    Ref<DialogueCharacter> marlo;
    std::vector<std::string> started;
    int finished = 0;

private:
    // Owner of the event subscriptions, whose handlers write to started and finished.
    Tracked lifetime_;
};

TEST_F(DialogueTest, ATapFirstShowsTheWholeLineAndThenEndsTheSequence) {
    DialogueSequence sequence;
    Line(sequence, "QuitAppMessage");
    service->StartSequence(&sequence);
    RunFrames();
    ASSERT_TRUE(service->isDisplayingDialogue());
    // The first tap has to land while the line is appearing; on a complete line it would end the
    // sequence at once.
    ASSERT_TRUE(isRevealing());
    EXPECT_FALSE(isArrowShown());

    TapTheDialogue();
    EXPECT_FALSE(isRevealing());
    EXPECT_TRUE(isArrowShown());
    EXPECT_TRUE(service->isDisplayingDialogue());
    EXPECT_EQ(finished, 0);

    TapTheDialogue();
    EXPECT_FALSE(service->isDisplayingDialogue());
    EXPECT_FALSE(service->dialogueView());
    EXPECT_EQ(finished, 1);
    // The service lets go of the view at once, while the view's object gets half a second to leave
    // the scene.
    RunFor(0.5);
    EXPECT_FALSE(Sight::IsPresent("DialogueView"));
}

TEST_F(DialogueTest, ForceNextGoesOnWhileTheLineIsStillAppearing) {
    DialogueSequence sequence;
    Line(sequence, "QuitAppTitle");
    Line(sequence, "QuitAppMessage");
    service->StartSequence(&sequence);
    RunFrames();
    ASSERT_TRUE(isRevealing());

    // The first call moves from step 0 to step 1 although the line is not whole yet; the second
    // goes past the last step and so finishes the sequence.
    service->dialogueView()->ForceNext();
    EXPECT_EQ(service->currentStepIndex(), 1);
    EXPECT_EQ(started, (std::vector<std::string>{"QuitAppTitle", "QuitAppMessage"}));
    service->dialogueView()->ForceNext();
    EXPECT_EQ(finished, 1);
}

TEST_F(DialogueTest, ANewSequenceEndsTheOldLineAndClosesItsViewWithoutFinishingIt) {
    DialogueSequence first;
    CountingBehaviour& behaviour = Line(first, "QuitAppTitle").AddBehaviour<CountingBehaviour>();
    service->StartSequence(&first);
    RunFrames();
    const Ref<IDialogueView> oldView = service->dialogueView();
    EXPECT_EQ(behaviour.starts, 1);

    DialogueSequence second;
    Line(second, "QuitAppMessage");
    service->StartSequence(&second);
    // The replaced line hears its end, but its sequence did not run out, so finished stays 0.
    EXPECT_EQ(behaviour.ends, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_NE(service->dialogueView(), oldView);
    EXPECT_EQ(service->sequence(), Ref<const DialogueSequence>(&second));
    RunFor(0.5);
    // This Ref was taken while the view was open and turns empty once the view is destroyed, which
    // shows that the old view did close.
    EXPECT_FALSE(oldView);

    service->StopSequence();
    // A second stop finds nothing to stop and must do no harm.
    service->StopSequence();
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(service->isDisplayingDialogue());
}

TEST_F(DialogueTest, ADialogueThatIsNotInteractableShowsNoArrowAndLetsTapsThrough) {
    DialogueSequence sequence;
    Line(sequence, "QuitAppMessage");
    service->StartSequence(&sequence);
    service->dialogueView()->SetInteractable(false);
    EXPECT_FALSE(view().canvasGroup->blocksHits);

    // The arrow is hidden while a line appears in an ordinary dialogue too, so its absence means
    // something only once the line is whole.
    ASSERT_TRUE(RunUntil([this] { return !isRevealing(); }));
    EXPECT_FALSE(isArrowShown());
    // The tap reaches the home screen's button below instead.
    TapOn("Tasks");
    // The same tap must not have moved the dialogue on.
    EXPECT_TRUE(service->isDisplayingDialogue());
    RunFor(0.5);
    EXPECT_TRUE(Active<DecorationTasksView>());
}

TEST_F(DialogueTest, EachLineShowsItsSpeakerInThePoseThatItNames) {
    DialogueSequence sequence;
    Line(sequence, "QuitAppTitle"); // no pose named: the first, his wave
    Line(sequence, "QuitAppMessage", "Cheering");
    Line(sequence, "ButtonOk", "NoSuchPose");    // the last pose stays
    Line(sequence, "ItemStars", nullptr);        // nobody speaks
    Line(sequence, "ButtonContinue", "Worried"); // and Marlo is back
    service->StartSequence(&sequence);

    const auto name = [this] {
        // Reads the label only while its container is shown, so a name left in a hidden label
        // counts as no speaker.
        return view().characterNameContainer->activeInHierarchy() ? view().characterNameLabel->value() : "";
    };
    EXPECT_EQ(Pose(), "Art/Marlo/Waving");
    EXPECT_EQ(name(), "Marlo");
    service->dialogueView()->ForceNext();
    EXPECT_EQ(Pose(), "Art/Marlo/Cheering");
    service->dialogueView()->ForceNext();
    EXPECT_EQ(Pose(), "Art/Marlo/Cheering");
    // An unknown pose keeps the picture as it was, but it must also be reported by name.
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("NoSuchPose")));
    service->dialogueView()->ForceNext();
    EXPECT_EQ(Pose(), "");
    EXPECT_EQ(name(), "");
    service->dialogueView()->ForceNext();
    EXPECT_EQ(Pose(), "Art/Marlo/Worried");
    EXPECT_EQ(name(), "Marlo");
}

} // namespace
