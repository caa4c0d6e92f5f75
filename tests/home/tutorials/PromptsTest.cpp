/*
 * Lays a shipped tutorial prompt over a button that the test spawns, then taps and checks whether
 * the step finished and whether the button itself was pressed. The fixture's constructor makes the
 * button and counts its clicks in `rings`. StepWith puts the prompt beneath a fresh step, aims it
 * at the button by tag and starts the step, in that order.
 */
#include "foundation/services/ServiceLocatorExtensions.h"
#include "home/HomeTest.h"
#include "home/decoration/tasks/DecorationTasksView.h"
#include "home/tutorials/prompts/TutorialButtonPrompt.h"
#include "home/tutorials/steps/CommandScriptStep.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/ui/RectTransform.h"
#include "host/ui/controls/Button.h"
#include "playtest/Sight.h"
#include "playtest/TutorialsDone.h"
#include "shell/widgets/TutorialSpotlight.h"

namespace {

/// Prompts over a button of the test's own, on the home screen.
class PromptsTest : public HomeTest {
protected:
    PromptsTest() {
        CompleteEveryTutorial(locator());
        RunFor(1);
        ui = Spawn(R"(
components:
  RectTransform: {anchor: Stretch}
  Canvas: {mode: Camera, sortingOrder: 90}
  CanvasCameraFinder: {}
children:
  - name: Bell
    position: [-200, 300]
    components:
      RectTransform: {size: [240, 160]}
      Image: {}
      Button: {}
      TrackedUITag: {tags: [Bell]}
)");
        ServiceLocatorExtensions::ProvideServices(locator(), *ui);
        bell = ui->Find("Bell")->GetComponent<Button>();
        bell->onClick.Subscribe(bell, [this] { ++rings; });
    }

    /// A step of the test's own with a shipped prompt under it, started, and the prompt's `T`.
    template <class T>
    std::pair<Ref<CommandScriptStep>, Ref<T>> StepWith(std::string_view prompt) {
        const Ref<SceneObject> step = Spawn("components: {CommandScriptStep: {}}");
        const Ref<SceneObject> shown = ServiceLocatorExtensions::Instantiate(
            locator(), AssetReference<Template>(std::string(prompt)), step);
        ServiceLocatorExtensions::ProvideServices(locator(), *step);
        const Ref<T> found = shown->GetComponentInChildren<T>();
        // Set before the step starts, so that it starts with the prompt already aimed at the
        // test's button.
        found->targetUITag = "Bell";
        step->GetComponent<CommandScriptStep>()->StartScriptStep();
        // The tests read the prompt's target and size as soon as this returns, so the frames for
        // it to find and fit the button pass here.
        RunFrames(2);
        return {step->GetComponent<CommandScriptStep>(), found};
    }

    Vec2 BellPoint() const { return Sight::TapPointOf("Bell"); }

    Ref<SceneObject> ui;
    Ref<Button> bell;
    int rings = 0;
};

TEST_F(PromptsTest, ATapOnTheButtonsFrameFinishesTheStepAndPressesTheButton) {
    const auto [step, prompt] = StepWith<TutorialButtonPrompt>("Prefabs/Tutorials/ButtonPrompt");
    ASSERT_TRUE(prompt->targetTransform());
    // The size of Bell in the fixture's template: the pointer has taken on its target's measures.
    EXPECT_EQ(prompt->pointerTransform->size(), Vec2(240, 160));

    Tap(BellPoint());
    EXPECT_TRUE(step->isFinished());
    EXPECT_EQ(rings, 1);
}

TEST_F(PromptsTest, ASpotlightLetsATapThroughItsHoleAndNoneThroughItsDim) {
    const auto [step, spotlight] = StepWith<TutorialSpotlight>("Prefabs/Tutorials/Spotlight");
    ASSERT_TRUE(spotlight->targetTransform());
    EXPECT_EQ(spotlight->spotlightTransform->size(), Vec2(240, 160));

    TapOn("Tasks");
    // Time for the tasks view to open, had the tap gone through the dim; without it the check
    // below would prove little.
    RunFor(0.5);
    EXPECT_TRUE(step->isRunning());
    EXPECT_FALSE(Active<DecorationTasksView>());

    Tap(BellPoint());
    EXPECT_TRUE(step->isFinished());
    EXPECT_EQ(rings, 1);
}

} // namespace
