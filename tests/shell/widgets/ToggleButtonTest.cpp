/*
 * Checks a button whose state decides both which of its child looks shows and whether it takes
 * taps. The fixture describes the two together as one text, so each expectation covers both.
 */
#include "host/scene/SceneObject.h"
#include "host/ui/controls/Button.h"
#include "shell/RegisterTypes.h"
#include "shell/widgets/ToggleButton.h"
#include "support/HostTest.h"

namespace {

class ToggleButtonTest : public HostTest {
protected:
    ToggleButtonTest() : HostTest(RegisterShellTypes) {
        // The looks start out wrong on purpose: Locked and Empty are on and Selected is off, so
        // the button has to put them right itself.
        toggle = Spawn(R"(
components:
  RectTransform: {size: 200}
  Image: {}
  Button: {}
  ToggleButton: {button: .}
children:
  - {name: LockedLook, components: {ButtonState: {state: Locked}}}
  - {name: SelectedLook, active: false, components: {ButtonState: {state: Selected}}}
  - {name: EmptyLook, components: {ButtonState: {state: Empty}}}
)")
                     ->GetComponent<ToggleButton>();
    }

    /// The looks that show, and whether the button takes taps.
    std::string Shown() const {
        std::string shown;
        // Each active look is listed, so two showing at once would make the text differ.
        for (const SceneObject* look : toggle->object().children())
            if (look->activeSelf()) shown += look->name() + " ";
        return shown + (toggle->button->interactable() ? "taps" : "no taps");
    }

    Ref<ToggleButton> toggle;
};

TEST_F(ToggleButtonTest, OnlyActiveSelectedAndEmptyButtonsTakeTaps) {
    using enum ButtonStateName;
    EXPECT_EQ(Shown(), "taps") << "A new button is active, and has no look for that";

    struct Case {
        ButtonStateName state;
        std::string_view shown;
    };
    // Active and Disabled have no look here, so all of them go dark and the taps alone tell the
    // two apart.
    for (const Case& c : {Case{Locked, "LockedLook no taps"}, Case{Active, "taps"}, Case{Disabled, "no taps"},
                          Case{Selected, "SelectedLook taps"}, Case{Empty, "EmptyLook taps"}}) {
        toggle->SetState(c.state);
        EXPECT_EQ(Shown(), c.shown) << EnumName(c.state);
    }

    toggle->Lock();
    // Select leaves a locked button as it is, whereas SetState and Toggle both get past the lock.
    toggle->Select();
    EXPECT_EQ(Shown(), "LockedLook no taps");
    toggle->Toggle();
    EXPECT_EQ(Shown(), "SelectedLook taps") << "A toggle selects even a locked button";
}

} // namespace
