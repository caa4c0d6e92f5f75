/*
 * Tests how the view of a decoration area takes on an area and plays the change of a bought task.
 * The fixture unlocks the area with a real command, spawns a small template and hands it the
 * services; the tests then give the view the area. Readiness and finished changes are reported
 * through events, which the tests count, while the purchase goes through validation and the view
 * is told of it separately.
 */
#include "foundation/services/ServiceLocatorExtensions.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "player/PlayerTest.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/validation/DecorationCommands.h"
#include "player/views/DecorationAreaView.h"
#include "player/views/DecorationTaskComponent.h"

namespace {

// The container paths start at the template's root, as in Paint/State, although the components sit
// on the children.
constexpr std::string_view AreaTemplate = R"(
components:
  DecorationAreaView: {taskComponents: [Paint, Flag, Stray]}
children:
  - name: Paint
    components:
      DecorationTaskComponent: {taskId: 5101, stateContainer: Paint/State, newStateContainer: Paint/New}
    children: [{name: State}, {name: New}]
  - name: Flag
    components:
      DecorationTaskComponent: {taskId: 5103, stateContainer: Flag/State, newStateContainer: Flag/New}
    children: [{name: State}, {name: New}]
  - name: Stray
    components:
      DecorationTaskComponent: {taskId: 5999, stateContainer: Stray/State, newStateContainer: Stray/New}
    children: [{name: State}, {name: New}]
)";

/// The harbour of the standard content, drawn with a visual for two of its tasks and one for a task that it
/// does not have.
class DecorationAreaViewTest : public PlayerTest {
protected:
    void SetUp() override {
        AddStandardContent();
        Start();
        // Unlocking puts the area into the user's items; the lookup by id on the next line depends
        // on it.
        ASSERT_TRUE(Run<UnlockAreaValidationCommand>(Item<DecorationAreaItemDescription>("Harbour")));
        area = user().FindItem<DecorationAreaItem>(5001);
        const Ref<SceneObject> object = Spawn(AreaTemplate);
        ServiceLocatorExtensions::ProvideServices(*locator, *object);
        view = object->GetComponent<DecorationAreaView>();
        ASSERT_TRUE(view);
    }

    std::shared_ptr<DecorationAreaItem> area;
    Ref<DecorationAreaView> view;
    int ready = 0;
    int changed = 0;
};

TEST_F(DecorationAreaViewTest, AnAreaWhoseLooksNeedNoLoadingIsReadyBeforeSetAreaReturns) {
    // Subscribed before SetArea(), because the event is raised inside that call and a later
    // listener would miss it.
    view->Ready.Subscribe(view, [this] { ++ready; });
    view->SetArea(area);
    // The one who asked must be able to tell without having listened: the gameplay backdrop relies on it.
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(view->isReady());
    RunFrames(2);
    EXPECT_EQ(ready, 1) << "raised once";
}

TEST_F(DecorationAreaViewTest, ABoughtTaskGetsItsLookWhenTheChangeHasPlayed) {
    view->SetArea(area);
    view->TaskCustomizationChanged.Subscribe(view, [this] { ++changed; });
    // The task is paid for with stars, so they are given before the command runs.
    GiveBoth("Stars", 5);
    ASSERT_TRUE(Run<CompleteTaskValidationCommand>(Task("Paint")));
    const DecorationAreaTask& paint = *area->FindTaskById(5101);

    // Buying changes the area's data; this call starts the change on the view, which counts as
    // playing until the component reports its end.
    view->UpdateTask(paint);
    EXPECT_TRUE(view->settingCustomization()) << "the change is playing";
    EXPECT_EQ(changed, 0);

    const Ref<DecorationTaskComponent> component =
        view->object().Find("Paint")->GetComponent<DecorationTaskComponent>();
    // The template has no animation, so the end is reported by hand; without this call the change
    // would stay in progress.
    component->OnAnimationComplete(); // as the template's animation does at its end
    EXPECT_FALSE(view->settingCustomization());
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(component->stateInstance()) << "a task with no complete look shows nothing once bought";
}

} // namespace
