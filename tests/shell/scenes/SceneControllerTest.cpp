#include "foundation/actions/GameActionQueue.h"
#include "foundation/services/ServiceLocator.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "shell/RegisterTypes.h"
#include "shell/scenes/LoadingView.h"
#include "shell/scenes/SceneController.h"
#include "shell/views/ViewManager.h"
#include "support/PackedContentTest.h"

namespace {

/// Counts the locators it is given.
class Served final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<Served>&) {}
    void AssignServices(IServiceLocator&) override { ++assigned; }
    int assigned = 0;
};

void RegisterTypes(TypeRegistry& types) {
    RegisterShellTypes(types);
    types.Add<Served>();
}

class SceneControllerTest : public PackedContentTest {
protected:
    SceneControllerTest() : PackedContentTest(RegisterTypes) {
        Ship({{"Views/Home.yaml", R"(
components: {RectTransform: {anchor: Stretch}, Canvas: {}, View: {viewType: Screen}}
)"},
              {"Views/Loading.yaml", R"(
components: {RectTransform: {anchor: Stretch}, Canvas: {}, LoadingView: {}}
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
        controller->StartComplete.Subscribe(controller, [this] { ++started; });
        return controller;
    }

    int ServedOn(std::string_view name) const {
        return World::Get().activeScene().FindObject(name)->GetComponent<Served>()->assigned;
    }

    Corvantine::ServiceLocator locator;
    ViewManager views;
    GameActionQueue queue{locator};
    int started = 0;
};

TEST_F(SceneControllerTest, TheLoadingViewLingersBeforeTheStartingViewShows) {
    const Ref<LoadingView> loading =
        LoadingView::ShowFor(views, AssetReference<Template>("Views/Loading"), "Scenes/Harbour");
    ASSERT_TRUE(loading);
    const Ref<SceneController> controller = EnterHarbour();
    ASSERT_TRUE(loading) << "It survives the load";
    EXPECT_EQ(views.sceneController, controller);
    EXPECT_EQ(ServedOn("Helper"), 1);
    EXPECT_EQ(ServedOn("Helper/Below"), 0) << "Only the listed objects themselves are served";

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

TEST_F(SceneControllerTest, WithoutALoadingViewTheStartingViewShowsAtOnce) {
    EnterHarbour();
    RunFrames();
    ASSERT_TRUE(views.currentScreen);
    EXPECT_TRUE(views.currentScreen->isActiveAndEnabled());
    EXPECT_EQ(started, 1);
}

} // namespace
