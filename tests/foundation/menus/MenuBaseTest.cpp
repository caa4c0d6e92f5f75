/*
 * Checks which menu appears when one is left, and how a menu's canvases are placed above those of
 * the previous menu. Each menu remembers the one that was on top when it opened, and leaving it
 * follows that link. The fixture builds a chain of three and sums up their states in a short
 * string.
 */
#include "foundation/menus/MenuBase.h"
#include "host/ui/canvas/Canvas.h"
#include "support/FoundationTest.h"

namespace {

using Corvantine::UI::MenuBase;

class MenuBaseTest : public FoundationTest {
protected:
    /// Opens a, b and c, each over the last, which is switched off without being told.
    void OpenChain() {
        LoadScene("Empty", "objects: []");
        for (Ref<MenuBase>& menu : menus) menu = Spawn("components: {MenuBase: }")->GetComponent<MenuBase>();
        // With the flag off, hiding a menu doesn't bring its predecessor back, so c stays on top.
        // The flag is restored because the later steps depend on it.
        for (const Ref<MenuBase>& menu : {menus[1], menus[0]}) {
            menu->showPreviousMenuOnHide = false;
            menu->Hide();
            menu->showPreviousMenuOnHide = true;
        }
    }

    /// For each menu: '-' destroyed, 'h' hidden, 's' shown, 'T' shown and top.
    std::string States() const {
        std::string states;
        // Destroyed menus are sorted out first, since the other checks go through the reference.
        for (const Ref<MenuBase>& menu : menus) {
            states += !menu                         ? '-'
                      : !menu->isActiveAndEnabled() ? 'h'
                      : menu == MenuBase::TopMenu() ? 'T'
                                                    : 's';
        }
        return states;
    }

    std::array<Ref<MenuBase>, 3> menus;
};

TEST_F(MenuBaseTest, LeavingAMenuBringsBackTheRightOne) {
    // Each text gives a, b and c after c is left. Hide keeps c while Close destroys it, and
    // Back(2, true) also removes b. Show(menus[0]) redirects c to a, so b stays hidden. The last
    // case links a back to c, and BackToRoot has to end despite that loop.
    const std::pair<std::function<void(MenuBase&)>, std::string_view> cases[] = {
        {[](MenuBase& c) { c.Hide(); }, "hTh"},
        {[](MenuBase& c) { c.Close(); }, "hT-"},
        {[](MenuBase& c) { c.Back(false); }, "hh-"},
        {[](MenuBase& c) { c.Back(2, true); }, "T--"},
        {[](MenuBase& c) { c.Back(3, true); }, "---"},
        {[](MenuBase& c) { c.BackToRoot(); }, "T--"},
        {[this](MenuBase& c) { c.Show(menus[0]), c.Close(); }, "Th-"},
        {[this](MenuBase& c) { menus[0]->Show(&c), c.BackToRoot(); }, "T--"},
    };
    for (const auto& [leave, expected] : cases) {
        OpenChain();
        ASSERT_EQ(States(), "hhT");
        leave(*menus[2]);
        RunFrames();
        EXPECT_EQ(States(), expected);
    }
}

TEST_F(MenuBaseTest, ASyncedMenuIsDrawnAboveThePreviousOne) {
    Spawn("components: {RectTransform: , Canvas: {sortingOrder: 5, planeDistance: 20}, MenuBase: }");
    const Ref<SceneObject> menu = Spawn(R"(
components: {RectTransform: , Canvas: , MenuBase: , MenuCanvasSyncer: }
children: [{name: Inner, active: false, components: {RectTransform: , Canvas: }}]
)");
    for (const Ref<Canvas>& canvas :
         {menu->GetComponent<Canvas>(), menu->Find("Inner")->GetComponent<Canvas>()}) {
        // The synced menu adds 10 to the previous sorting order and 5 to its plane distance. The
        // inner canvas gets the same values although it is inactive.
        EXPECT_EQ(canvas->sortingOrder(), 15);
        EXPECT_EQ(canvas->planeDistance(), 25);
    }
}

} // namespace
