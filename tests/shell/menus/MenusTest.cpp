/*
 * Checks two pieces of the menus: how a FixedMenu attaches its canvas to a UI camera when shown,
 * and how a MenuTab follows its toggle. The objects are spawned from short templates, driven by
 * the calls a user's action would lead to, and judged by the state of their canvas, panel and
 * image.
 */
#include "host/graphics/Camera.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/canvas/Image.h"
#include "host/ui/controls/Toggle.h"
#include "shell/RegisterTypes.h"
#include "shell/menus/FixedMenu.h"
#include "shell/menus/MenuTab.h"
#include "shell/menus/UICameras.h"
#include "support/HostTest.h"

namespace {

class MenusTest : public HostTest {
protected:
    MenusTest() : HostTest(RegisterShellTypes) {}

    Ref<FixedMenu> SpawnMenu() {
        return Spawn(R"(
components: {FixedMenu: {planeDistance: 12, sortingOrder: 200}}
children: [{name: Sheet, components: {RectTransform: {anchor: Stretch}, Canvas: {}}}]
)")
            ->GetComponent<FixedMenu>();
    }

    static Canvas& CanvasOf(const FixedMenu& menu) {
        // The canvas sits on the child and not on the menu's own object, so the menu has to reach
        // down to set it up.
        return *menu.object().Find("Sheet")->GetComponent<Canvas>();
    }
};

TEST_F(MenusTest, AMenuIsShownThroughTheFirstUICameraInFrontOfTheRestOrElseLeftAsItWas) {
    const Ref<FixedMenu> alone = SpawnMenu();
    alone->Show();
    EXPECT_EQ(CanvasOf(*alone).mode(), CanvasMode::Overlay) << "No UI camera is there to show it through";
    // The menu asks for 200, but without a camera not even the sorting order is applied.
    EXPECT_EQ(CanvasOf(*alone).sortingOrder(), 0);

    const Ref<SceneObject> first = Spawn("components: {Camera: {}, UICamera2: {}}");
    const Ref<SceneObject> second = Spawn("components: {Camera: {}, UICamera2: {}}");
    const Ref<FixedMenu> menu = SpawnMenu();
    menu->Show();
    EXPECT_EQ(CanvasOf(*menu).mode(), CanvasMode::Camera);
    EXPECT_EQ(CanvasOf(*menu).camera(), first->GetComponent<Camera>());
    EXPECT_EQ(CanvasOf(*menu).planeDistance(), 12);
    EXPECT_EQ(CanvasOf(*menu).sortingOrder(), 200);

    first->SetActive(false);
    // Show looks for a camera each time, so a menu that was already shown moves on to the next
    // active one.
    menu->Show();
    EXPECT_EQ(CanvasOf(*menu).camera(), second->GetComponent<Camera>());

    int destroyed = 0;
    menu->DestroyEvent.Subscribe(Lifetime::Endless(), [&] { ++destroyed; });
    menu->OnBackClick();
    RunFrames();
    // The reference turns empty once the menu is destroyed, which a click on back brings about.
    EXPECT_FALSE(menu);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(MenusTest, ATabShowsItsPanelWhileItIsOnAndItsOffLookOtherwise) {
    const Ref<SceneObject> tabs = Spawn(R"(
components: {RectTransform: {anchor: Stretch}, Canvas: {}}
children:
  - name: Tab
    components: {RectTransform: {size: 100}, Image: {}, Toggle: {isOn: true}, MenuTab: {panel: Panel, offGraphic: Off}}
    children: [{name: Off, components: {Image: {}}}]
  - {name: Panel, active: false, components: {RectTransform: {size: 300}}}
)");
    Toggle& toggle = *tabs->Find("Tab")->GetComponent<Toggle>();
    // Puts both states in one string, so that "paneloff" or an empty string would reveal a tab
    // that shows both or neither.
    const auto shown = [&] {
        return std::string(tabs->Find("Panel")->activeSelf() ? "panel" : "") +
               (tabs->Find("Tab/Off")->GetComponent<Image>()->enabled() ? "off" : "");
    };
    // The template has the panel inactive and the off image enabled, so this result shows that the
    // tab takes on the toggle's state without waiting for a change.
    EXPECT_EQ(shown(), "panel") << "As the toggle starts";
    toggle.SetIsOn(false);
    EXPECT_EQ(shown(), "off");
    toggle.SetIsOn(true);
    EXPECT_EQ(shown(), "panel");
}

} // namespace
