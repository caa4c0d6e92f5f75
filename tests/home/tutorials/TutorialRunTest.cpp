/*
 * Runs tutorials from scripts written in the tests inside the home scene, and checks their steps,
 * their end and what they leave behind. Run stores a spawn function in the fixture's tutorial and
 * forces its start; the tutorial then builds the object, gives it services and hands back its
 * runner. Tests drive single steps through StepOf, while the fixture's subscriptions count
 * completions and collect step events. A CommandScriptStep without commands serves as a step that
 * stays under way until the test calls Finish on it.
 */
#include <functional>

#include "foundation/actions/IGameActionQueue.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "gameplay/screens/BlockBoosterOverlay.h"
#include "home/HomeTest.h"
#include "home/decoration/tasks/DecorationTasksView.h"
#include "home/screen/HomeScreen.h"
#include "home/screen/NotEnoughStarsOverlay.h"
#include "home/tutorials/PrefabTutorialDescription.h"
#include "home/tutorials/TouchCounter.h"
#include "home/tutorials/TutorialScriptManager.h"
#include "home/tutorials/steps/AddItemsScriptStep.h"
#include "home/tutorials/steps/GroupScriptStep.h"
#include "home/tutorials/steps/ViewScriptSteps.h"
#include "host/scene/SceneObject.h"
#include "player/items/ItemDescription.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "player/tutorials/TutorialGameAction.h"
#include "player/tutorials/TutorialManager.h"
#include "playtest/Sight.h"
#include "services/analytics/AnalyticsSuite.h"
#include "shell/scenes/LoadingView.h"

using ItemIdConstants::COIN_CURRENCY_ID;
using ItemIdConstants::STAR_CURRENCY_ID;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A tutorial whose object the test writes, made the way the game makes one from its template.
class WrittenTutorial final : public TutorialDescription {
public:
    // Must be set before the tutorial starts, since calling an empty std::function throws.
    std::function<Ref<SceneObject>()> spawn;

    Ref<ITutorialScript> CreateTutorialScriptManager(TutorialManager& tutorialManager,
                                                     IServiceLocator& serviceLocator) const override {
        const Ref<SceneObject> object = spawn();
        // Services are provided after spawn returns, so a test's setUp has changed the object's
        // fields by then.
        ServiceLocatorExtensions::ProvideServices(serviceLocator, *object);
        const Ref<TutorialScriptManager> runner = object->GetComponent<TutorialScriptManager>();
        runner->tutorialManager = &tutorialManager;
        // The runner keeps a plain pointer to this description, which therefore has to outlive the
        // run.
        runner->tutorial = this;
        return runner;
    }
};

/// A step event as the analytics suite sent it.
struct SentStep {
    std::string name;
    // The -1 defaults show a parameter that was missing or of another type, as 0 is a real value
    // for both time and taps.
    double time = -1;
    int taps = -1;
    bool firstSession = false;
};

class TutorialRunTest : public HomeTest {
protected:
    TutorialRunTest() {
        // Both subscriptions write to members of this fixture through the captured this.
        tutorials().CompletedTutorialEvent.Subscribe(tutorials(),
                                                     [this](const TutorialDescription&) { ++completions; });
        locator().GetService<AnalyticsSuite>()->AnalyticsEventSendingEvent.Subscribe(
            locator().GetService<AnalyticsSuite>(), [this](AnalyticsEvent& event) {
                if (event.eventName() != AnalyticsEventName::tutorialStep) return;
                SentStep step{AnalyticsEvent::TextOf(event.GetParam(AnalyticsEventParameter::stepName))};
                // As gives a pointer that is null when the parameter does not hold a float, and
                // the default then stays.
                if (const auto* time = event.GetParam(AnalyticsEventParameter::stepTime).As<float>())
                    step.time = *time;
                if (const auto* taps =
                        event.GetParam(AnalyticsEventParameter::tapsSinceLastStep).As<std::int64_t>())
                    step.taps = static_cast<int>(*taps);
                if (const auto* first = event.GetParam(AnalyticsEventParameter::firstSession).As<bool>())
                    step.firstSession = *first;
                sent.push_back(step);
            });
    }

    TutorialManager& tutorials() const { return *locator().GetService<TutorialManager>(); }

    /// Starts a tutorial of that script, and runs until its first step is under way.
    Ref<TutorialScriptManager> Run(std::string_view script, std::function<void(SceneObject&)> setUp = {}) {
        // The text is copied into the closure because the function is kept in a member and may be
        // called after the view's source has gone.
        tutorial.spawn = [this, yaml = std::string(script), setUp] {
            const Ref<SceneObject> object = Spawn(yaml);
            if (setUp) setUp(*object);
            return object;
        };
        tutorials().ForceStartTutorial(tutorial);
        RunFor(0.1);
        // The runner is looked up in the world, so one left from an earlier run could be found
        // instead. The check below is an EXPECT because ASSERT cannot be used in a function that
        // returns a value; callers assert on the result themselves.
        const Ref<TutorialScriptManager> runner = World::Get().Find<TutorialScriptManager>();
        EXPECT_TRUE(runner && tutorials().isShowingTutorial()) << "the tutorial did not start";
        return runner;
    }

    // The path starts at the runner's own object and must exist there, since the result of Find is
    // used unchecked.
    Ref<ScriptStep> StepOf(const Ref<TutorialScriptManager>& runner, std::string_view path) const {
        return runner->object().Find(path)->GetComponent<ScriptStep>();
    }

    bool IsQueueFree() const {
        return !locator().GetService<IGameActionQueue>()->HasGameAction<TutorialGameAction>();
    }

    // A member and not a local of Run, so that it is still there while the runner points to it.
    WrittenTutorial tutorial;
    int completions = 0;
    std::vector<SentStep> sent;
};

TEST_F(TutorialRunTest, TheRunnerTimesItsStepsCountsTheTapsAndGoesWhenTheScriptIsDone) {
    const auto runner = Run(R"(
        name: Tutorial
        components:
          TutorialScriptManager: {groupScriptStep: ., inputBlockingLayer: Blocker}
          GroupScriptStep: {}
        children:
          - {name: Blocker, active: false}
          - name: Look
            components: {TutorialTimedStep: {duration: 1, blockOtherInputs: true, analyticsStartEventName: game_01_001}}
          - name: Tap
            components:
              CommandScriptStep: {analyticsStartEventName: game_01_002, analyticsEndEventName: game_01_003})");
    ASSERT_TRUE(runner);
    // Blocker is written as inactive, so only the running step with blockOtherInputs can have
    // switched it on.
    EXPECT_TRUE(runner->object().Find("Blocker")->activeSelf()) << "the first step keeps other input away";
    EXPECT_TRUE(World::Get().Find<TouchCounter>());

    ASSERT_TRUE(RunUntil([&] { return StepOf(runner, "Tap")->isRunning(); }));
    EXPECT_FALSE(runner->object().Find("Blocker")->activeSelf());
    Tap(Vec2(40, 40));
    Tap(Vec2(40, 40));
    RunFor(0.5);
    // Nothing else ends this step; its end event, and with it the end of the script, follow from
    // this call.
    StepOf(runner, "Tap")->Finish();
    RunFrames();

    EXPECT_FALSE(runner) << "its object went with its end";
    EXPECT_FALSE(World::Get().Find<TouchCounter>());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tutorials().HasCompleted(&tutorial));
    EXPECT_TRUE(IsQueueFree());
    // Asserted, not expected, because the lines below index into the list.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].name, "game_01_001");
    EXPECT_NEAR(sent[0].time, 0, 0.02) << "from the script's start";
    EXPECT_EQ(sent[0].taps, 0);
    EXPECT_TRUE(sent[0].firstSession) << "a new player's first run";
    EXPECT_EQ(sent[1].name, "game_01_002");
    // Step times count from the previous event and not from the start: the timed step lasts 1
    // second, so this reads about 1, and the next one reads about 0.5 and not 1.5.
    EXPECT_NEAR(sent[1].time, 1, 0.05) << "from the event before";
    EXPECT_EQ(sent[2].name, "game_01_003");
    EXPECT_NEAR(sent[2].time, 0.5 + 4 * FrameSeconds, 0.05);
    EXPECT_EQ(sent[2].taps, 2);
}

TEST_F(TutorialRunTest, ATutorialWhoseObjectGoesBeforeItsEndEndsUncompletedAndFreesTheGame) {
    const auto runner = Run(R"(
        name: Tutorial
        components:
          TutorialScriptManager: {groupScriptStep: .}
          GroupScriptStep: {}
        children:
          - {name: Wait, components: {CommandScriptStep: {}}})");
    ASSERT_TRUE(runner);
    // The load is asked for while the tutorial runs, and the runner must still be there half a
    // second later. Once its object is destroyed, the load has to go on by itself.
    LoadingView::ShowFor(views(), AssetReference<Template>("Prefabs/Shell/LoadingView"), "MainMenu");
    RunFor(0.5);
    ASSERT_TRUE(runner) << "a scene load waits for the tutorial to end";

    runner->object().Destroy();
    RunFor(0.5);
    ASSERT_TRUE(RunUntil([this] { return home() && home()->isAreaReady(); })) << "the scene load went ahead";
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("ended before its script")));

    EXPECT_FALSE(runner);
    EXPECT_FALSE(tutorials().isShowingTutorial());
    EXPECT_FALSE(tutorials().HasCompleted(&tutorial));
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(IsQueueFree());
    // Inactive objects are included, so a counter that was merely hidden would fail this too.
    EXPECT_FALSE(World::Get().Find<TouchCounter>(Inactive::Include));

    // The next start is a new one, from the beginning.
    const auto again = Run(R"(
        name: Tutorial
        components:
          TutorialScriptManager: {groupScriptStep: .}
          GroupScriptStep: {}
        children:
          - {name: Wait, components: {CommandScriptStep: {}}})");
    ASSERT_TRUE(again);
    StepOf(again, "Wait")->Finish();
    // No frame runs after Finish, so the completion event has to come within that call. The count
    // is 1 because the broken run added nothing.
    EXPECT_EQ(completions, 1);
}

TEST_F(TutorialRunTest, ATutorialTemplateWithoutARunnerIsAnErrorThatLeavesTheGameFree) {
    PrefabTutorialDescription broken;
    broken.prefabReference = AssetReference<Template>("Prefabs/Shell/QuitAppView");
    tutorials().ForceStartTutorial(broken);
    RunFor(0.2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("has no TutorialScriptManager")));
    // Warnings from the failed start are taken out of the log without being checked.
    log.TakeWarnings();
    EXPECT_FALSE(tutorials().isShowingTutorial());
    EXPECT_TRUE(IsQueueFree());
}

TEST_F(TutorialRunTest, AddedItemsReachBothRecordsAndACapBringsAPlayerDownToIt) {
    struct Case {
        int holding, count, maxCount, after;
    };
    const Ref<ItemDescription> coins =
        locator().GetService<IDescriptionDatabase>()->FindDescription<ItemDescription>(COIN_CURRENCY_ID);
    // A player with 4 who gets 3 would have 7: a cap of 5 leaves 5, and -1 means no cap, so 7
    // stays. One who holds 7 already is brought down to 5, and one who holds exactly 5 stays
    // there.
    for (const Case& c : {Case{4, 3, 5, 5}, Case{4, 3, -1, 7}, Case{7, 3, 5, 5}, Case{5, 3, 5, 5}}) {
        GiveBoth(COIN_CURRENCY_ID, c.holding);
        const auto runner = Run(R"(
            name: Tutorial
            components:
              TutorialScriptManager: {groupScriptStep: .}
              GroupScriptStep: {}
            children:
              - {name: Give, components: {AddItemsScriptStep: {}}}
              - {name: Wait, components: {CommandScriptStep: {}}})",
                                [&](SceneObject& object) {
                                    // The entry refers to a loaded description, so it is filled in
                                    // by code, before the runner starts the step.
                                    object.Find("Give")->GetComponent<AddItemsScriptStep>()->entries = {
                                        {coins, c.count, c.maxCount}};
                                });
        ASSERT_TRUE(runner);
        EXPECT_EQ(Count(COIN_CURRENCY_ID), c.after) << c.holding << " " << c.maxCount;
        EXPECT_EQ(SavedCount(COIN_CURRENCY_ID), c.after) << c.holding << " " << c.maxCount;
        StepOf(runner, "Wait")->Finish();
        // Lets the finished runner's object go before the next case looks for its own.
        RunFrames();
    }
}

TEST_F(TutorialRunTest, AViewStepTakesAViewThatIsOpenAlreadyOrTheNextOfItsKind) {
    const auto runner = Run(R"(
        name: Tutorial
        components:
          TutorialScriptManager: {groupScriptStep: .}
          GroupScriptStep: {}
        children:
          - {name: Opens, components: {WaitForDecorationTasksViewScriptStep: {}}}
          - {name: IsOpen, components: {WaitForDecorationTasksViewScriptStep: {}}}
          - {name: Bought, components: {WaitForDecorationTaskAnimation: {}}}
          - {name: Wait, components: {CommandScriptStep: {}}})");
    ASSERT_TRUE(runner);
    // One star is given so that the purchase further down can go through.
    GiveBoth(STAR_CURRENCY_ID, 1);
    RunFor(0.5);
    EXPECT_TRUE(StepOf(runner, "Opens")->isRunning());
    TapOn("Tasks");
    RunFor(0.5);
    ASSERT_TRUE(Active<DecorationTasksView>());
    // Opens was waiting when the view came, while IsOpen began with the view already there. Bought
    // can only be under way if IsOpen accepted that open view.
    EXPECT_TRUE(StepOf(runner, "Bought")->isRunning()) << "both view steps are done";

    TapOn("Buy");
    EXPECT_TRUE(RunUntil([&] { return StepOf(runner, "Wait")->isRunning(); })) << "the task's new look came";
}

TEST_F(TutorialRunTest, TheOverlayStepsGoOnWhenTheirOverlaysOpen) {
    const auto runner = Run(R"(
        name: Tutorial
        components:
          TutorialScriptManager: {groupScriptStep: .}
          GroupScriptStep: {}
        children:
          - {name: NotEnough, components: {WaitForNotEnoughStarsViewScriptStep: {}}}
          - {name: Booster, components: {WaitForBlockBoosterViewScriptStep: {}}}
          - {name: Wait, components: {CommandScriptStep: {}}})");
    ASSERT_TRUE(runner);
    // Without stars, Buy brings up the overlay that the first step waits for.
    GiveBoth(STAR_CURRENCY_ID, 0);
    TapOn("Tasks");
    RunFor(0.5);
    TapOn("Buy");
    RunFor(0.5);
    ASSERT_TRUE(Active<NotEnoughStarsOverlay>());
    EXPECT_TRUE(StepOf(runner, "Booster")->isRunning());

    // More than one view may be open on top of another, so Close is tapped until none is left and
    // Play can be reached.
    while (Sight::IsPresent("Close")) {
        TapOn("Close");
        RunFor(0.5);
    }
    TapOn("Play");
    RunFor(0.5);
    ASSERT_TRUE(Active<BlockBoosterOverlay>());
    EXPECT_TRUE(StepOf(runner, "Wait")->isRunning());
}

} // namespace
