/*
 * Plays whole tutorial scripts, most of them written as YAML trees, and checks the order in which
 * their steps start, finish and are skipped. StartScript spawns a tree, listens to its steps and
 * starts the root group; the test then finishes steps by hand, lets time pass or interrupts the
 * root. Results gather in the fixture: `started` holds step names in order, `finished` one flag
 * for each finish of a watched step, and `notes` what commands and handlers wrote down. The
 * listeners have to be in place before the root starts, since a script can run to its end inside
 * that one call.
 */
#include <fmt/format.h>

#include "foundation/actions/GameActionQueue.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "home/dialogue/DialogueSequence.h"
#include "home/tutorials/ScriptTest.h"
#include "home/tutorials/commands/StepCommand.h"
#include "home/tutorials/steps/CommandScriptStep.h"
#include "home/tutorials/steps/DialogueScriptSteps.h"
#include "home/tutorials/steps/GroupScriptStep.h"
#include "home/tutorials/steps/RunGameActionScriptStep.h"
#include "host/scene/SceneObject.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Writes its name down when it runs; one may throw instead, as a command whose target is missing does.
class NoteCommand final : public StepCommand {
public:
    // Keeps a reference to `notes`, so the vector has to outlive the command. The tests pass the
    // fixture's own.
    NoteCommand(std::vector<std::string>& notes, std::string name, bool throws = false)
        : notes_(notes), name_(std::move(name)), throws_(throws) {}

    void Run() override {
        // Thrown before the name is noted, so a failing command leaves no trace in `notes`.
        if (throws_) throw InvalidOperationException("no such target");
        notes_.push_back(name_);
    }

private:
    std::vector<std::string>& notes_;
    std::string name_;
    bool throws_;
};

class ScriptStepsTest : public ScriptTest {
protected:
    /// Counts each finish of the step, with whether it was a skip.
    std::vector<bool>& CountFinishes(ScriptStep& step) {
        // A std::map keeps its elements in place as others are added, so the handler can hold on
        // to this reference. The key is the object's name: two watched steps of the same name
        // would share one list.
        auto& finishes = finished[step.object().name()];
        step.Finished.Subscribe(&step, [&finishes](bool skipped) { finishes.push_back(skipped); });
        return finishes;
    }

    // Spawns the script, lets `setUp` fill in what the YAML cannot express, such as a reference to
    // a loaded dialogue, and then subscribes and starts. By the time it returns, steps that finish
    // by themselves have already run, and the script stands at the first one that waits.
    Ref<GroupScriptStep> StartScript(std::string_view yaml,
                                     const std::function<void(SceneObject&)>& setUp = {}) {
        const Ref<SceneObject> script = Script(yaml);
        if (setUp) setUp(*script);
        Follow(*script);
        const Ref<GroupScriptStep> root = script->GetComponent<GroupScriptStep>();
        CountFinishes(*root);
        root->StartScriptStep();
        return root;
    }

    // True when the step at `path` is running and its object is active along with all its parents.
    // A path that leads to no step gives false, so a name that is missing from the script fails
    // the expectation instead of crashing the test.
    bool IsCurrent(const GroupScriptStep& root, std::string_view path) const {
        const Ref<ScriptStep> step = Step(root.object(), path);
        return step && step->isRunning() && step->object().activeInHierarchy();
    }

    // Finishes by object name, in order: true for a skip, false for a normal end. A single false
    // therefore also says that the step finished just once.
    std::map<std::string, std::vector<bool>> finished;
    std::vector<std::string> notes;
};

TEST_F(ScriptStepsTest, AGroupRunsItsEnabledChildrenInTurnEachActiveOnlyWhileItRuns) {
    const auto root = StartScript(R"(
        name: Script
        components: {GroupScriptStep: {}}
        children:
          - {name: A, components: {CommandScriptStep: {}}}
          - {name: Off, components: {CommandScriptStep: {enabled: false}}}
          - {name: B, components: {CommandScriptStep: {}}}
          - {name: C, components: {CommandScriptStep: {}}}
          - {name: D, components: {CommandScriptStep: {}}})");
    // The disabled child is counted too. Whether a child is enabled is looked at when its turn
    // comes, which is why the two switches made further down take effect.
    EXPECT_EQ(root->steps().size(), 5u);
    EXPECT_TRUE(IsCurrent(*root, "A"));
    // Enabled after the group was made, it runs when the pass comes to it.
    Step(root->object(), "Off")->SetEnabled(true);
    // Children that have yet to run are inactive from the start, not just after their turn.
    for (const char* waiting : {"B", "C", "D"}) EXPECT_FALSE(root->object().Find(waiting)->activeSelf());

    Step(root->object(), "A")->Finish();
    EXPECT_FALSE(root->object().Find("A")->activeSelf());
    EXPECT_TRUE(IsCurrent(*root, "Off"));
    Step(root->object(), "Off")->Finish();
    EXPECT_TRUE(IsCurrent(*root, "B"));

    // Disabled after the group was made, it is passed over when the pass comes to it.
    Step(root->object(), "C")->SetEnabled(false);
    Step(root->object(), "B")->Finish();
    EXPECT_TRUE(IsCurrent(*root, "D"));
    Step(root->object(), "D")->Finish();
    // C is missing because it was disabled before B finished, and Off is present because it was
    // enabled before A did.
    EXPECT_THAT(started, ElementsAre("Script", "A", "Off", "B", "D"));
    EXPECT_THAT(finished["Script"], ElementsAre(false));

    StartScript(R"(
        name: Empty
        components: {GroupScriptStep: {}}
        children:
          - {name: Off, components: {CommandScriptStep: {enabled: false}}})");
    EXPECT_THAT(finished["Empty"], ElementsAre(false)) << "nothing to run: it finishes as it starts";
}

TEST_F(ScriptStepsTest, AnInterruptRunsOnlyTheRestOfTheGroupThatIsMarkedForSkips) {
    const auto root = StartScript(R"(
        name: Script
        components: {GroupScriptStep: {}}
        children:
          - {name: One, components: {CommandScriptStep: {}}}
          - {name: Two, components: {CommandScriptStep: {}}}
          - {name: Three, components: {CommandScriptStep: {analyticsStartEventName: game_01_001}}}
          - {name: Four, components: {CommandScriptStep: {executeInSkip: true, analyticsStartEventName: game_01_002}}}
          - {name: Five, components: {CommandScriptStep: {analyticsStartEventName: game_01_003}}}
          - {name: Six, components: {CommandScriptStep: {executeInSkip: true, autoComplete: true}}})");
    Step(root->object(), "One")->Finish();
    Step(root->object(), "Two")->Finish();
    // Three is running at this point. The interrupt ends it and the pass goes on in skip mode:
    // Four is marked and starts, Five is not and is passed over, Six is marked and completes by
    // itself.
    root->Interrupt();

    EXPECT_TRUE(IsCurrent(*root, "Four"));
    EXPECT_TRUE(Step(root->object(), "Four")->skipUsed);
    Step(root->object(), "Four")->Finish();
    // Four still had to be finished by hand: a step that runs during a skip waits like any other
    // unless it completes itself.
    EXPECT_THAT(started, ElementsAre("Script", "One", "Two", "Three", "Four", "Six"));
    EXPECT_THAT(finished["Script"], ElementsAre(false)) << "the group itself was started normally";
    // Three sent its event when it started normally, Four sent one with the skip noted, and Five
    // never started, so its event name is absent. Six has no event name.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].stepName, "game_01_001");
    EXPECT_EQ(sent[0].miscOption, "");
    EXPECT_EQ(sent[1].stepName, "game_01_002");
    EXPECT_EQ(sent[1].miscOption, "SkipUsed");
}

TEST_F(ScriptStepsTest, AnInterruptedInnerGroupSkipsOnlyItselfAndTheOuterOneGoesOn) {
    const auto root = StartScript(R"(
        name: Script
        components: {GroupScriptStep: {}}
        children:
          - name: Inner
            components: {GroupScriptStep: {}}
            children:
              - {name: Leaf, components: {CommandScriptStep: {}}}
              - {name: Rest, components: {CommandScriptStep: {}}}
          - {name: After, components: {CommandScriptStep: {}}})");
    CountFinishes(*Step(root->object(), "Inner"));
    EXPECT_TRUE(IsCurrent(*root, "Inner/Leaf"));

    // Called on the outer group but felt by the inner one, whose step is running: Leaf ends, Rest
    // is passed over, and Inner itself counts as finished normally. After then starts as an
    // ordinary step, without the skip mark.
    root->Interrupt();
    EXPECT_THAT(finished["Inner"], ElementsAre(false));
    EXPECT_TRUE(IsCurrent(*root, "After"));
    EXPECT_FALSE(Step(root->object(), "After")->skipUsed);
    EXPECT_THAT(started, ElementsAre("Script", "Inner", "Leaf", "After"));
}

TEST_F(ScriptStepsTest, ASkippedStepLetsGoOfWhatItWaitedForAndFinishesOnce) {
    // A step that waits for something, and a way to make that something happen after the step has
    // been skipped.
    struct Case {
        std::string_view step;
        std::function<void()> comeAnyway;
    };
    const Case cases[] = {
        {"TutorialTimedStep: {duration: 1}", [this] { RunFor(2); }},
        {"WaitForSecondsScriptStep: {}", [this] { RunFor(2); }},
        {"WaitForDialogueScriptStep: {}",
         [this] {
             // A new dialogue is needed because the skip ended the old one. Its second line is an
             // advancing one, so the first ForceNext raises that signal and the second ends the
             // sequence: both events the skipped step could have been waiting for come by.
             EXPECT_FALSE(dialogue->isDisplayingDialogue()) << "the skip stopped it";
             dialogue->StartSequence(Dialogue(2, {1}));
             dialogueView()->ForceNext();
             dialogueView()->ForceNext();
         }},
    };
    for (const Case& c : cases) {
        // Each round uses the same object names, so the lists of the round before are dropped. Its
        // script is already destroyed by then, and with it the steps whose handlers point into
        // those lists.
        finished.clear();
        // Gives the dialogue step something to wait for. It is in place before the script starts,
        // because Waits is the first step to run.
        dialogue->StartSequence(Dialogue(1));
        // Doubled braces come out of fmt as single ones; the innermost pair of single braces is
        // where the step's own YAML goes in.
        const auto root = StartScript(fmt::format(R"(
            name: Script
            components: {{GroupScriptStep: {{}}}}
            children:
              - {{name: Waits, components: {{{}}}}}
              - {{name: Next, components: {{CommandScriptStep: {{executeInSkip: true}}}}}})",
                                                  c.step));
        // Null when the step is of a kind without commands. Such a step is still watched for its
        // finishes, but adds nothing to `notes`, which is why three cases leave just two "end"
        // entries.
        const auto waits = Step<CommandScriptStep>(root->object(), "Waits");
        if (!waits) {
            CountFinishes(*Step(root->object(), "Waits"));
        } else {
            waits->endCommands.push_back(std::make_shared<NoteCommand>(notes, "end"));
            CountFinishes(*waits);
        }
        root->Interrupt();
        Step(root->object(), "Waits")->Finish(); // a prompt that is tapped as the skip goes by
        c.comeAnyway();
        RunFrames();

        // One entry, and it is a skip: neither the extra Finish nor the late event added a second.
        EXPECT_THAT(finished["Waits"], ElementsAre(true)) << c.step;
        EXPECT_TRUE(IsCurrent(*root, "Next")) << c.step;
        // Next waits to be finished by hand, so a finished script would mean that a late event
        // from Waits had pushed the pass on.
        EXPECT_THAT(finished["Script"], IsEmpty()) << c.step;
        // The step must take its handlers off the dialogue service, which is shared by all rounds
        // and outlives each script.
        EXPECT_FALSE(dialogue->StepStarted.hasSubscribers()) << c.step;
        EXPECT_FALSE(dialogue->SequenceFinished.hasSubscribers()) << c.step;
        root->object().DestroyImmediately();
    }
    EXPECT_THAT(notes, ElementsAre("end", "end")) << "the command steps' end commands ran once each";
}

TEST_F(ScriptStepsTest, TimedStepsTakeTheirTimeAndWaitingForSecondsTakesOneUnlessTold) {
    const auto root = StartScript(R"(
        name: Script
        components: {GroupScriptStep: {}}
        children:
          - {name: Timed, components: {TutorialTimedStep: {duration: 0.5}}}
          - {name: Default, components: {WaitForSecondsScriptStep: {}}}
          - {name: Last, components: {CommandScriptStep: {}}})");
    // The checks sit on either side of each limit. Timed is still running at 0.45 and done by
    // 0.55, against a duration of 0.5. Default starts at about 0.5, so it has run some 0.95
    // seconds at the next check and 1.1 at the last, against its one second.
    RunFor(0.45);
    EXPECT_TRUE(IsCurrent(*root, "Timed"));
    RunFor(0.1);
    EXPECT_TRUE(IsCurrent(*root, "Default"));
    RunFor(0.9);
    EXPECT_TRUE(IsCurrent(*root, "Default"));
    RunFor(0.15);
    EXPECT_TRUE(IsCurrent(*root, "Last"));
}

TEST_F(ScriptStepsTest, ARepeatableGroupGoesRoundUntilASkipTakesItToItsEnd) {
    const auto root = StartScript(R"(
        name: Script
        components: {GroupScriptStep: {repeatable: true}}
        children:
          - {name: Ask, components: {CommandScriptStep: {}}}
          - {name: Check, components: {CommandScriptStep: {executeInSkip: true}}})");
    // Two full rounds. Finishing Check, the last child, starts Ask again instead of ending the
    // group.
    for (int round = 0; round < 2; ++round) {
        Step(root->object(), "Ask")->Finish();
        Step(root->object(), "Check")->Finish();
    }
    EXPECT_TRUE(IsCurrent(*root, "Ask"));
    EXPECT_THAT(finished["Script"], IsEmpty());

    // Ends the third Ask. Check still runs because it is marked, and when it finishes the group
    // ends rather than going round a fourth time.
    root->Interrupt();
    EXPECT_TRUE(IsCurrent(*root, "Check")) << "marked for skips";
    Step(root->object(), "Check")->Finish();
    EXPECT_THAT(finished["Script"], ElementsAre(false)) << "the skip ends with the pass";
    EXPECT_THAT(started, ElementsAre("Script", "Ask", "Check", "Ask", "Check", "Ask", "Check"));
}

TEST_F(ScriptStepsTest, ARepeatableGroupWithNothingToStartSaysSoAndFinishes) {
    StartScript(R"(
        name: Script
        components: {GroupScriptStep: {repeatable: true}}
        children:
          - {name: Off, components: {CommandScriptStep: {enabled: false}}})");
    // With no child to start, going round again would never end, so the group gives up, logs an
    // error and counts as finished normally.
    EXPECT_THAT(finished["Script"], ElementsAre(false));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no step to start")));

    // Every child turned off while it ran: the next pass has none.
    const auto root = StartScript(R"(
        name: Turning
        components: {GroupScriptStep: {repeatable: true}}
        children:
          - {name: Only, components: {CommandScriptStep: {}}})");
    Step(root->object(), "Only")->SetEnabled(false);
    // The first pass ends here and the second finds nothing enabled. The error is logged at that
    // point, not when the child was turned off.
    Step(root->object(), "Only")->Finish();
    EXPECT_THAT(finished["Turning"], ElementsAre(false));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no step to start")));
}

TEST_F(ScriptStepsTest, ACommandStepRunsItsCommandsAroundItsStartAndItsFinish) {
    const auto root = StartScript(R"(
        name: Script
        components: {GroupScriptStep: {}}
        children:
          - {name: Wait, components: {CommandScriptStep: {}}}
          - {name: Auto, components: {CommandScriptStep: {autoComplete: true}}}
          - {name: Last, components: {CommandScriptStep: {}}})");
    const auto wait = Step<CommandScriptStep>(root->object(), "Wait");
    const auto automatic = Step<CommandScriptStep>(root->object(), "Auto");
    // The failing command stands first on purpose: "auto start" can be noted only if the ones
    // after it still run. The lists may be filled in now because Auto does not start until Wait
    // finishes.
    automatic->startCommands = {std::make_shared<NoteCommand>(notes, "broken", true),
                                std::make_shared<NoteCommand>(notes, "auto start")};
    automatic->endCommands = {std::make_shared<NoteCommand>(notes, "auto end")};
    wait->endCommands = {std::make_shared<NoteCommand>(notes, "wait end")};
    automatic->Started.Subscribe(automatic, [this](ScriptStep&) { notes.push_back("auto started"); });
    CountFinishes(*automatic);
    automatic->Finished.Subscribe(automatic, [this](bool) { notes.push_back("auto finished"); });

    wait->Finish();
    // The whole chain runs inside wait->Finish(). Start commands come before Started is raised,
    // and end commands before Finished, so a listener to either event finds the commands' work
    // done.
    EXPECT_THAT(notes, ElementsAre("wait end", "auto start", "auto started", "auto end", "auto finished"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no such target"))) << "and the step went on";
    EXPECT_TRUE(IsCurrent(*root, "Last"));
}

TEST_F(ScriptStepsTest, DialogueStepsStartTheLinesWaitForThemAndMoveThemOn) {
    // Lines count from 0, so the one that moves a waiting step on is Line1, the second of the
    // four.
    const Ref<DialogueSequence> lines = Dialogue(4, {1});
    const auto root = StartScript(
        R"(
        name: Script
        components: {GroupScriptStep: {}}
        children:
          - {name: Speak, components: {DialogueScriptStep: {}}}
          - {name: UntilMarked, components: {WaitForDialogueScriptStep: {}}}
          - {name: Hold, components: {AdvanceDialogueScriptStep: {delaySeconds: 1}}}
          - {name: CutShort, components: {AdvanceDialogueScriptStep: {delaySeconds: 5}}}
          - {name: Between, components: {CommandScriptStep: {}}}
          - {name: HoldToTheEnd, components: {AdvanceDialogueOnFinishScriptStep: {}}}
          - {name: Free, components: {SetInputInteractiveScriptStep: {isInputInteractive: true}}}
          - {name: UntilTheEnd, components: {WaitForDialogueScriptStep: {}}})",
        [&](SceneObject& script) { Step<DialogueScriptStep>(script, "Speak")->dialogueSequence = lines; });
    EXPECT_TRUE(IsCurrent(*root, "UntilMarked")) << "the dialogue plays on without the step";
    const Ref<TestDialogueView> view = dialogueView();
    view->Next();
    EXPECT_TRUE(IsCurrent(*root, "Hold")) << "the second line moves the script on";
    // Does nothing: Hold has made the view not interactable, and the test's view drops Next in
    // that state.
    view->Next();
    RunFor(0.5);
    EXPECT_THAT(view->lines, ElementsAre("Line0", "Line1")) << "held still";
    // 1.1 seconds in all, past Hold's delay of 1. The step moves the dialogue to Line2 and hands
    // control back, yet stays current until it is finished.
    RunFor(0.6);
    EXPECT_THAT(view->lines, ElementsAre("Line0", "Line1", "Line2"));
    EXPECT_TRUE(view->interactable());
    EXPECT_TRUE(IsCurrent(*root, "Hold")) << "it waits to be finished";

    Step(root->object(), "Hold")->Finish();
    // Finishing Hold started CutShort, which takes control of the dialogue away again.
    EXPECT_FALSE(view->interactable());
    Step(root->object(), "CutShort")->Finish();
    EXPECT_TRUE(view->interactable()) << "finished before its time, it hands the dialogue back";
    // Finishing CutShort before its 5 seconds are up returns control without moving to the next
    // line.
    EXPECT_THAT(view->lines, ElementsAre("Line0", "Line1", "Line2"));
    Step(root->object(), "Between")->Finish();
    EXPECT_TRUE(IsCurrent(*root, "HoldToTheEnd"));
    EXPECT_FALSE(view->interactable());
    // This step moves the dialogue on as it finishes, which brings up Line3. Free then makes the
    // view interactable and ends at once, leaving UntilTheEnd current.
    Step(root->object(), "HoldToTheEnd")->Finish();
    EXPECT_THAT(view->lines, ElementsAre("Line0", "Line1", "Line2", "Line3"));
    EXPECT_TRUE(IsCurrent(*root, "UntilTheEnd"));
    EXPECT_TRUE(view->interactable());

    // Line3 is the last line, so the sequence ends here. The waiting step takes that as its signal
    // too, although the line is not an advancing one.
    view->Next();
    EXPECT_FALSE(dialogue->isDisplayingDialogue());
    EXPECT_THAT(finished["Script"], ElementsAre(false));
}

TEST_F(ScriptStepsTest, UIStepsShowHideAndPressWhatIsTaggedAndAMissingTagIsAnError) {
    // Spawned before the script, because the UI steps look for their tags while StartScript is
    // still running.
    const Ref<SceneObject> ui = Script(R"(
        name: UI
        children:
          - {name: Lamp, components: {TrackedUITag: {tags: [Lamp]}}}
          - {name: Lantern, active: false, components: {TrackedUITag: {tags: [Lamp, Lantern]}}}
          - name: Go
            components:
              TrackedUITag: {tags: [Go]}
              Button: {onClick: {target: Flag, call: SetActive, with: false}}
          - {name: Flag})");
    // The first four steps finish by themselves, so the script is at Last when this returns.
    // Lantern carries both tags, and the order counts: Show turns it on, then Hide turns it off
    // together with Lamp.
    const auto root = StartScript(R"(
        name: Script
        components: {GroupScriptStep: {}}
        children:
          - {name: Show, components: {ToggleUIScriptStep: {tags: [Lantern], showUI: true}}}
          - {name: Hide, components: {ToggleUIScriptStep: {tags: [Lamp], showUI: false}}}
          - {name: Press, components: {AutoPressButtonScriptStep: {uiTag: Go}}}
          - {name: Missing, components: {AutoPressButtonScriptStep: {uiTag: Nowhere}}}
          - {name: Last, components: {CommandScriptStep: {}}})");
    EXPECT_FALSE(ui->Find("Lamp")->activeSelf());
    EXPECT_FALSE(ui->Find("Lantern")->activeSelf()) << "shown, then hidden with the other lamp";
    EXPECT_FALSE(ui->Find("Flag")->activeSelf()) << "the button was pressed";
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    EXPECT_TRUE(IsCurrent(*root, "Last")) << "and the script went on";
}

TEST_F(ScriptStepsTest, AnAnimationStepWaitsForItsClipToStop) {
    // Added before the script is spawned, since the player in the YAML refers to the clip by this
    // path.
    content.Add("Clips/Half", "{is: AnimationClip, length: 0.5, tracks: {.: {scale: [[0, 1], [0.5, 2]]}}}");
    const auto root = StartScript(R"(
        name: Script
        components: {GroupScriptStep: {}}
        children:
          - name: Watch
            components: {WaitForAnimationScriptStep: {animation: Player}}
            children:
              - {name: Player, components: {ClipPlayer: {clip: Clips/Half, playOnEnable: true}}}
          - {name: Last, components: {CommandScriptStep: {}}})");
    // The clip plays as soon as Watch becomes active and its player is enabled. It lasts 0.5
    // seconds: still running at 0.4, stopped by 0.6.
    RunFor(0.4);
    EXPECT_TRUE(IsCurrent(*root, "Watch"));
    RunFor(0.2);
    EXPECT_TRUE(IsCurrent(*root, "Last"));
}

/// What the game queues; the step below runs it itself.
class TestAction final : public IGameAction {
public:
    // Sets a flag and nothing more, so the action lasts until the test calls End.
    void Start(Corvantine::IServiceLocator&) override { isStarted = true; }
    void End() { EndEvent.Raise(*this); }
    bool isStarted = false;
};

// Adds nothing; it turns the template into a component type that can be added to an object.
class RunTestActionScriptStep final : public RunGameActionScriptStep<TestAction> {};

TEST_F(ScriptStepsTest, AGameActionStepTakesTheActionOutOfTheQueueAndWaitsForItsEnd) {
    GameActionQueue queue(locator);
    locator.Register(Ref<Tracked>(&queue));
    // Built in code, because the step type is local to this file and a template could not name it.
    const Ref<SceneObject> script = SceneObject::Create("Script");
    const auto run = SceneObject::Create("Run", script)->AddComponent<RunTestActionScriptStep>();
    run->waitForGameActionToComplete = true;
    SceneObject::Create("Last", script)->AddComponent<CommandScriptStep>();
    const auto root = script->AddComponent<GroupScriptStep>();
    ServiceLocatorExtensions::ProvideServices(locator, *script);
    root->StartScriptStep();

    // The queue is empty during these frames, so Run has nothing to take and must keep waiting.
    RunFrames(3);
    EXPECT_TRUE(IsCurrent(*root, "Run")) << "it waits for one to be queued";
    const auto action = std::make_shared<TestAction>();
    // No frame passes between this and the queue's update, so the step has to take the action out
    // during this very call.
    queue.EnqueueGameAction(action);
    // The queue's own step comes first in a frame: the step must have taken it already.
    queue.Update();
    EXPECT_EQ(queue.currentGameAction(), nullptr);
    EXPECT_TRUE(action->isStarted);
    EXPECT_FALSE(queue.HasGameAction<TestAction>()) << "taken out, and run by the step";
    EXPECT_TRUE(IsCurrent(*root, "Run"));
    // Raises the end event straight away, and Run finishes inside the call; no frame has to pass
    // before Last is current.
    action->End();
    EXPECT_TRUE(IsCurrent(*root, "Last"));
}

} // namespace
