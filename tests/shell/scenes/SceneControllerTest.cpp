/*
 * Drives scene entry end to end over bundled YAML: a scene is loaded, its controller receives the
 * service locator, and its starting view comes up in the shared view manager, with or without a
 * loading view in front. One locator, filled by the fixture, ties the view manager, the action
 * queue and the controllers together. Some tests enter the scene by hand through the fixture's
 * helper, one goes through the action queue and a real asset manager, and one stops at the confirm
 * overlay. Expectations hold for the frames run just before them, so the order of running and
 * checking matters.
 */
#include "foundation/actions/GameActionQueue.h"
#include "foundation/services/ServiceLocator.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "shell/RegisterTypes.h"
#include "shell/assets/AssetManager.h"
#include "shell/assets/BalanceVersionDescription.h"
#include "shell/assets/CatalogAssetBundleService.h"
#include "shell/assets/CatalogAssetService.h"
#include "shell/delivery/AssetPackBundleSyncProvider.h"
#include "shell/scenes/ChangeSceneOverlay.h"
#include "shell/scenes/LoadSceneGameAction.h"
#include "shell/scenes/LoadingView.h"
#include "shell/scenes/SceneController.h"
#include "shell/views/ViewManager.h"
#include "support/Eventually.h"
#include "support/PackedContentTest.h"

namespace {

/// Counts the locators it is given.
class Served final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<Served>&) {}
    // Counting, instead of noting a mere yes, lets a test tell an object served once from one
    // passed over or served twice.
    void AssignServices(IServiceLocator&) override { ++assigned; }
    int assigned = 0;
};

/// Holds its view's closing back until it is let go, as a fade-out does.
class SlowToClose final : public Component, public IViewClosingBehaviour {
public:
    static void Describe(TypeBuilder<SlowToClose>&) {}
    // False holds the close back. After setting isDone the test calls Close again, so that this
    // question is put anew.
    bool OnClosing(View&) override { return isDone; }
    bool isDone = false;
};

// Both helper components have to be registered before content is spawned, since the YAML names
// them like any shell component.
void RegisterTypes(TypeRegistry& types) {
    RegisterShellTypes(types);
    types.Add<Served>();
    types.Add<SlowToClose>();
}

class SceneControllerTest : public PackedContentTest {
protected:
    // The views get the locator last, when the views and the queue are both registered in it.
    SceneControllerTest() : PackedContentTest(RegisterTypes) {
        // Helper is listed as a service consumer and its child Below is not, though both count:
        // the pair shows whether serving reaches down to children. FadingLoading differs from
        // Loading in SlowToClose alone.
        Ship({{"Views/Home.yaml", R"(
components: {RectTransform: {anchor: Stretch}, Canvas: {}, View: {viewType: Screen}}
)"},
              {"Views/Loading.yaml", R"(
components: {RectTransform: {anchor: Stretch}, Canvas: {}, LoadingView: {}}
)"},
              {"Views/FadingLoading.yaml", R"(
components: {RectTransform: {anchor: Stretch}, Canvas: {}, LoadingView: {}, SlowToClose: {}}
)"},
              {"Views/Leave.yaml", R"(
components:
  RectTransform: {anchor: Stretch}
  Canvas: {}
  ChangeSceneOverlay: {viewType: Overlay, loadingViewAssetReference: Views/Loading, scenePath: Harbour}
)"},
              {"Scenes/Harbour.yaml", R"(
objects:
  - name: Controller
    components: {SceneController: {startingView: Views/Home, serviceConsumers: [Helper]}}
  - name: Helper
    components: {Served: {}}
    children: [{name: Below, components: {Served: {}}}]
)"}});
        locator.Register(Ref<Tracked>(&views));
        locator.Register(Ref<Tracked>(&queue));
        views.AssignServices(locator);
    }

    /// As the scene's load action does: the controller gets the locator before the scene's first frame.
    Ref<SceneController> EnterHarbour() {
        const auto load = assets().LoadScene("Scenes/Harbour");
        EXPECT_TRUE(load.WaitForCompletion());
        const Ref<SceneController> controller = World::Get().Find<SceneController>();
        controller->AssignServices(locator);
        // The count runs on over every entry within one test, so entering the scene twice should
        // leave 2.
        controller->StartComplete.Subscribe(controller, [this] { ++started; });
        return controller;
    }

    // Takes a path from the scene's top, such as Helper/Below. The object and its Served component
    // must both exist.
    int ServedOn(std::string_view name) const {
        return World::Get().activeScene().FindObject(name)->GetComponent<Served>()->assigned;
    }

    // Must stay declared before the queue, whose initialiser takes it: members are built in the
    // order of declaration.
    Corvantine::ServiceLocator locator;
    ViewManager views;
    GameActionQueue queue{locator};
    int started = 0;
};

TEST_F(SceneControllerTest, TheLoadingViewLingersBeforeTheStartingViewShows) {
    // Shown before the scene is loaded, so the reference also tells whether the view outlives the
    // change of scene: it turns false once the view is destroyed.
    const Ref<LoadingView> loading =
        LoadingView::ShowFor(views, AssetReference<Template>("Views/Loading"), "Scenes/Harbour");
    ASSERT_TRUE(loading);
    const Ref<SceneController> controller = EnterHarbour();
    ASSERT_TRUE(loading) << "It survives the load";
    EXPECT_EQ(views.sceneController, controller);
    EXPECT_EQ(ServedOn("Helper"), 1);
    EXPECT_EQ(ServedOn("Helper/Below"), 0) << "Only the listed objects themselves are served";

    // The two runs bracket the handover. At 0.15 the loading view is still up and no screen is
    // current; at 0.15 + 0.1 = 0.25 it is gone, the starting view shows and the start has been
    // reported once.
    RunFor(0.15);
    ASSERT_TRUE(loading) << "It lasts across the load";
    EXPECT_TRUE(loading->isActiveAndEnabled());
    EXPECT_FALSE(views.currentScreen);
    EXPECT_EQ(started, 0);

    RunFor(0.1);
    EXPECT_FALSE(loading);
    ASSERT_TRUE(views.currentScreen);
    EXPECT_TRUE(views.currentScreen->isActiveAndEnabled());
    EXPECT_EQ(views.currentScreen->sceneController, controller);
    EXPECT_EQ(started, 1);
}

TEST_F(SceneControllerTest, ASceneClosesItsOwnLoadingViewWhileAnEarlierOneIsStillFadingOut) {
    const Ref<LoadingView> fading =
        LoadingView::ShowFor(views, AssetReference<Template>("Views/FadingLoading"), "Harbour");
    EnterHarbour();
    // By 0.25 a plain loading view would be gone, as in the test above. This one has been told to
    // close but its behaviour answers false, so it stays alive in the closing state.
    RunFor(0.25);
    ASSERT_TRUE(fading);
    ASSERT_TRUE(fading->IsClosing());

    // The scene is left again before the first loading view has gone.
    const Ref<LoadingView> second =
        LoadingView::ShowFor(views, AssetReference<Template>("Views/Loading"), "Harbour");
    // Two loading views are alive now. The new controller has to close the second one; settling
    // for the first, which is closing already, would leave the second up.
    EnterHarbour();
    RunFor(0.25);
    EXPECT_FALSE(second) << "It would cover the scene for ever";
    // One start for each entry, 1 + 1, so the view that is still fading holds back neither of
    // them.
    EXPECT_EQ(started, 2);

    fading->object().GetComponent<SlowToClose>()->isDone = true;
    fading->Close();
    RunFrames();
    EXPECT_FALSE(fading);
}

TEST_F(SceneControllerTest, WithoutALoadingViewTheStartingViewShowsAtOnce) {
    EnterHarbour();
    // A plain run of frames is enough here, where the first test needs 0.25: the delay belongs to
    // the loading view and falls away with it.
    RunFrames();
    ASSERT_TRUE(views.currentScreen);
    EXPECT_TRUE(views.currentScreen->isActiveAndEnabled());
    EXPECT_EQ(started, 1);
}

TEST_F(SceneControllerTest, ASceneLoadHandsTheSceneItsServicesAndAMissingSceneHoldsUpNoOtherAction) {
    // The shell's asset manager over the test's bundles, brought up to date as the launcher does.
    assets().SetProvider(std::make_unique<Corvantine::AssetDelivery::AssetPackBundleSyncProvider>());
    Corvantine::AssetManagement::AssetManager manager(
        std::make_unique<Corvantine::AssetManagement::CatalogAssetService>(),
        std::make_unique<Corvantine::AssetManagement::CatalogAssetBundleService>(
            Corvantine::AssetManagement::BalanceVersionDescription()));
    // The empty state means not finished yet, which a plain bool could not tell apart from a
    // finished update that reported false.
    std::optional<bool> updated;
    manager.LoadCompletedEvent.Subscribe(Lifetime::Endless(), [&](bool success) { updated = success; });
    // A routine runs on a component, so a Served on an otherwise empty object lends itself as the
    // host. The frames run inside the wait move it on.
    Spawn("{}")->AddComponent<Served>()->StartRoutine(manager.LoadOrUpdateAssetBundles());
    ASSERT_TRUE(Eventually([&] { return RunFrames(), updated.has_value(); }));
    // The handler writes to a local through a reference and was subscribed without an end. That
    // local is destroyed before the manager, which was declared earlier, so the handler is taken
    // off by hand.
    manager.LoadCompletedEvent.Unsubscribe(Lifetime::Endless());
    // The manager joins the locator the queue was built on before any load action is queued.
    locator.Register(Ref<Tracked>(&manager));
    log.TakeInfos();

    // The scene that does not exist goes first on purpose: Harbour can then come up only if the
    // failed action gives up its place in the queue.
    queue.EnqueueGameAction(std::make_shared<LoadSceneGameAction>("Nowhere"));
    queue.EnqueueGameAction(std::make_shared<LoadSceneGameAction>("Harbour"));
    // Each round moves both the queue and the world. The wait asks for a screen besides the
    // scene's name, because the scene can be active before its starting view is up.
    ASSERT_TRUE(Eventually([&] {
        queue.Update();
        RunFrames();
        return World::Get().activeScene().name() == "Harbour" && views.currentScreen;
    }));
    EXPECT_EQ(ServedOn("Helper"), 1);
    EXPECT_EQ(views.sceneController, World::Get().Find<SceneController>());
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("\"Nowhere\" could not be loaded")));
    // Warnings are taken off the log without being judged; the one error above is what the test is
    // about.
    log.TakeWarnings();
}

TEST_F(SceneControllerTest, TheConfirmOverlayLeavesThroughALoadingViewForItsScene) {
    const Ref<ChangeSceneOverlay> leave =
        views.Show<ChangeSceneOverlay>(AssetReference<Template>("Views/Leave"));
    int pressed = 0;
    leave->ContinueButtonPressedEvent.Subscribe(leave, [&] { ++pressed; });
    leave->OnContinueButtonPressed();
    const Ref<LoadingView> loading = views.FindView<LoadingView>(true);
    ASSERT_TRUE(loading);
    // The path comes from the overlay's own template field and is handed on to the loading view.
    EXPECT_EQ(loading->scenePath, "Harbour");
    EXPECT_EQ(pressed, 1);

    // A second tap before the scene has changed leaves no second loading view, which nothing would close.
    leave->OnContinueButtonPressed();
    // The list can hold other views, such as the overlay itself, so the loading views are counted
    // by class and not by the list's length.
    EXPECT_EQ(
        std::ranges::count_if(
            views.allViews, [](const Ref<View>& view) { return static_cast<bool>(view.As<LoadingView>()); }),
        1);
    // The second tap does not raise the event either, so subscribers see one press for one
    // departure.
    EXPECT_EQ(pressed, 1);
}

} // namespace
