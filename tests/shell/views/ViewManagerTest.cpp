/*
 * Checks how the view manager lets screens and overlays follow each other when a view may refuse
 * to go yet. Each shipped template carries a Curtain, whose flag decides whether hiding or closing
 * goes through and whose counter tells how often it was asked. A test shows views, inspects who is
 * current, active or waiting, then lets the held one go and looks again. Checks made without
 * running frames in between show what happens within the call itself.
 */
#include "foundation/services/ServiceLocator.h"
#include "host/core/TypeBuilder.h"
#include "host/core/TypeRegistry.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "shell/RegisterTypes.h"
#include "shell/views/ViewManager.h"
#include "support/PackedContentTest.h"

namespace {

/// Holds a view up for as long as the test says, as a leaving animation would.
class Curtain final : public Component, public IViewHidingBehaviour, public IViewClosingBehaviour {
public:
    // Making the flag a field lets a template hold its view from the first moment, before a test
    // could reach the component.
    static void Describe(TypeBuilder<Curtain>& type) { type.Field("holds", &Curtain::holds); }

    bool OnHiding(View&) override { return Answer(); }
    bool OnClosing(View&) override { return Answer(); }

    bool holds = false;
    int asked = 0;

private:
    // Hiding and closing share one count. True lets the view go, so the flag is turned round.
    bool Answer() {
        ++asked;
        return !holds;
    }
};

/// A view of a class of its own, to be found by it.
class Shop final : public View {
public:
    // Taking over the base's fields is what lets the Shop template set viewType.
    static void Describe(TypeBuilder<Shop>& type) { type.Base<View>(); }
};

void RegisterTypes(TypeRegistry& types) {
    RegisterShellTypes(types);
    types.Add<Curtain, Shop>();
}

// Doubled braces are fmt's way of writing a single one. With View, viewType: Screen and true, the
// last two lines become View: {viewType: Screen} and Curtain: {holds: true}.
std::string ViewTemplate(std::string_view viewClass, std::string_view fields, bool holds = false) {
    return fmt::format(R"(
components:
  RectTransform: {{anchor: Stretch}}
  Canvas: {{}}
  {}: {{{}}}
  Curtain: {{holds: {}}}
)",
                       viewClass, fields, holds);
}

class ViewManagerTest : public PackedContentTest {
protected:
    ViewManagerTest() : PackedContentTest(RegisterTypes) {
        // Map and Slow hold on when asked to go; the others leave at once. Urgent alone forces the
        // previous overlay away.
        Ship({{"Views/Home.yaml", ViewTemplate("View", "viewType: Screen")},
              {"Views/Map.yaml", ViewTemplate("View", "viewType: Screen", true)},
              {"Views/Slow.yaml", ViewTemplate("View", "viewType: Overlay", true)},
              {"Views/Quick.yaml", ViewTemplate("View", "viewType: Overlay")},
              {"Views/Urgent.yaml", ViewTemplate("View", "viewType: Overlay, forceHidePrevious: true")},
              {"Views/Shop.yaml", ViewTemplate("Shop", "viewType: Overlay")}});
        locator.Register(Ref<Tracked>(&views));
        views.AssignServices(locator);
    }

    Ref<View> Show(const std::string& name) { return views.Show(AssetReference<Template>("Views/" + name)); }

    // The view must carry a Curtain, which ViewTemplate gives to each one it writes.
    static Curtain& CurtainOf(const View& view) { return *view.object().GetComponent<Curtain>(); }

    /// Lets a held view go, as the end of its animation does.
    static void LetGo(View& view) {
        // The flag has to drop before Hide, which asks the curtain again; the other way round the
        // view would be refused once more.
        CurtainOf(view).holds = false;
        view.Hide();
    }

    std::vector<Ref<View>> AllViews() const { return views.allViews; }

    Corvantine::ServiceLocator locator;
    ViewManager views;
};

TEST_F(ViewManagerTest, AScreenTakesThePlaceOfTheOneBeforeOnceThatHasClosed) {
    const Ref<View> map = Show("Map");
    const Ref<View> home = Show("Home");
    RunFrames();
    // The new screen is current and active while the old one still exists, unlike an overlay,
    // which waits for the one below.
    EXPECT_EQ(views.currentScreen, home);
    EXPECT_TRUE(home->isActiveAndEnabled());
    ASSERT_TRUE(map) << "Its curtain holds it up";
    EXPECT_EQ(CurtainOf(*map).asked, 1);
    // A view on its way out takes no more input, even while its curtain keeps it up.
    EXPECT_FALSE(map->interactable());

    CurtainOf(*map).holds = false;
    // The first request was refused, so the view has to be closed again once the curtain gives
    // way.
    map->Close();
    RunFrames();
    EXPECT_FALSE(map);
    EXPECT_THAT(AllViews(), testing::ElementsAre(home));
}

TEST_F(ViewManagerTest, AnOverlayWaitsForTheOneBelowToHideAndBackBringsThatOneAgain) {
    const Ref<View> slow = Show("Slow");
    const Ref<View> quick = Show("Quick");
    RunFrames();
    // While it is being hidden, the old overlay remains both current and active; the new one
    // exists but is switched off.
    EXPECT_EQ(views.currentOverlay, slow);
    EXPECT_TRUE(slow->isActiveAndEnabled());
    EXPECT_TRUE(slow->isHiding());
    EXPECT_FALSE(quick->object().activeSelf());

    LetGo(*slow);
    // No frames are run since LetGo, so hiding the old overlay and bringing up the waiting one
    // both happen inside that call.
    EXPECT_FALSE(slow->object().activeSelf());
    EXPECT_EQ(views.currentOverlay, quick);
    EXPECT_TRUE(quick->isActiveAndEnabled());
    // The overlay remembers which one it replaced, and Back returns there.
    EXPECT_EQ(quick->PreviousMenu(), slow);

    quick->Back();
    RunFrames();
    EXPECT_FALSE(quick);
    EXPECT_EQ(views.currentOverlay, slow);
    EXPECT_TRUE(slow->isActiveAndEnabled());
    // Input was taken away for the hiding, so coming back has to restore it as well.
    EXPECT_TRUE(slow->interactable());
    EXPECT_THAT(AllViews(), testing::ElementsAre(slow));
}

TEST_F(ViewManagerTest, AnOverlayThatForcesItsWayHidesTheOneBelowWithoutAsking) {
    const Ref<View> slow = Show("Slow");
    const Ref<View> urgent = Show("Urgent");
    EXPECT_FALSE(slow->object().activeSelf());
    // The count of zero shows that the curtain was passed over, not asked and overruled.
    EXPECT_EQ(CurtainOf(*slow).asked, 0);
    EXPECT_EQ(views.currentOverlay, urgent);
    EXPECT_TRUE(urgent->isActiveAndEnabled());

    urgent->Back();
    RunFrames();
    EXPECT_EQ(views.currentOverlay, slow);
    EXPECT_TRUE(slow->isActiveAndEnabled());
}

TEST_F(ViewManagerTest, OfOverlaysThatWaitTogetherOnlyTheLastComesUp) {
    const Ref<View> slow = Show("Slow");
    const Ref<View> first = Show("Quick");
    const Ref<View> last = Show("Shop");
    // The second overlay arrives while the first one's request to hide is still pending, and the
    // curtain is not asked again.
    EXPECT_EQ(CurtainOf(*slow).asked, 1) << "One hide is enough";

    LetGo(*slow);
    RunFrames();
    EXPECT_EQ(views.currentOverlay, last);
    EXPECT_TRUE(last->isActiveAndEnabled());
    EXPECT_FALSE(first->object().activeSelf());
    // The overlay that was passed over is not destroyed; it stays in the list, inactive.
    EXPECT_THAT(AllViews(), testing::ElementsAre(slow, first, last));
}

TEST_F(ViewManagerTest, BackClosesOnlyOverlays) {
    const Ref<View> home = Show("Home");
    const Ref<View> quick = Show("Quick");
    quick->Back();
    RunFrames();
    EXPECT_FALSE(quick);
    // With no overlay beneath it, closing the last one leaves none current, and the screen is
    // untouched.
    EXPECT_FALSE(views.currentOverlay);
    EXPECT_EQ(views.currentScreen, home);
    EXPECT_TRUE(home->isActiveAndEnabled());

    home->Back();
    RunFrames();
    // On a screen, Back leaves a warning and changes nothing.
    EXPECT_THAT(log.TakeWarnings(),
                testing::ElementsAre(testing::HasSubstr("does not support Screen views")));
    EXPECT_TRUE(home->isActiveAndEnabled());
}

TEST_F(ViewManagerTest, ViewsAreFoundByClassAndByTemplate) {
    const Ref<View> slow = Show("Slow");
    // Starts as true so that the check below also fails if the set-up function is never called.
    bool wasShownBeforeSetUp = true;
    const Ref<Shop> shop = views.Show<Shop>(AssetReference<Template>("Views/Shop"), [&](Shop& view) {
        wasShownBeforeSetUp = view.object().activeSelf();
    });
    EXPECT_FALSE(wasShownBeforeSetUp);

    // With false the search includes inactive views, with true it leaves them out. Shop is still
    // waiting for Slow to hide.
    EXPECT_EQ(views.FindView<Shop>(false), shop) << "It waits, inactive";
    EXPECT_FALSE(views.FindView<Shop>(true));
    EXPECT_FALSE(views.IsViewActive(AssetReference<Template>("Views/Shop")));
    // Slow has been asked to hide but is held, so it still counts as active.
    EXPECT_EQ(views.FindView<View>(true), slow);

    LetGo(*slow);
    EXPECT_EQ(views.FindView<Shop>(true), shop);
    EXPECT_EQ(views.FindView(AssetReference<Template>("Views/Shop")), shop);
    EXPECT_TRUE(views.IsViewActive(AssetReference<Template>("Views/Shop")));
    // Slow is hidden by now, so the search by registered type has to include inactive views.
    EXPECT_EQ(views.FindView(TypeRegistry::Get().Require(typeid(View)), false), slow);
}

TEST_F(ViewManagerTest, AViewThatIsDestroyedLeavesTheManager) {
    const Ref<View> quick = Show("Quick");
    quick->object().Destroy();
    RunFrames();
    EXPECT_THAT(AllViews(), testing::IsEmpty());
    EXPECT_FALSE(views.currentOverlay);
    // Checked without running frames: an overlay that was destroyed instead of closed must not
    // keep the next one waiting.
    EXPECT_TRUE(Show("Shop")->isActiveAndEnabled()) << "Nothing is left to wait for";
}

TEST_F(ViewManagerTest, AnOverlayThatClosesWhileAnotherWaitsForItLetsThatOneUp) {
    // Closing normally and by force have to end alike. The second round starts from an empty
    // manager because Back clears the remaining overlay.
    for (const bool forced : {false, true}) {
        const Ref<View> slow = Show("Slow");
        const Ref<View> quick = Show("Quick");
        if (forced) {
            slow->ForceClose(); // its curtain still holds
        } else {
            CurtainOf(*slow).holds = false;
            slow->Close();
        }
        RunFrames();
        EXPECT_FALSE(slow) << forced;
        EXPECT_EQ(views.currentOverlay, quick) << forced;
        EXPECT_TRUE(quick->isActiveAndEnabled()) << forced;
        EXPECT_THAT(AllViews(), testing::ElementsAre(quick)) << forced;

        quick->Back();
        RunFrames();
    }
}

} // namespace
