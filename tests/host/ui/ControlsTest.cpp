/*
 * Buttons, toggles and scroll views are driven here by simulated fingers and a wheel, and judged
 * by the events they raise and by where their rectangles end up. The button and toggle fixtures
 * subscribe to the controls and append to a text or a list, so both the order and the number of
 * events are checked. The scroll view fixture reads the position of the content instead. Some
 * steps run frames or time in between, because returning, gliding and springing back are spread
 * over several frames.
 */
#include "host/ui/UITest.h"
#include "host/ui/canvas/CanvasGroup.h"
#include "host/ui/controls/Button.h"
#include "host/ui/controls/ScrollView.h"
#include "host/ui/controls/Toggle.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ButtonTest : public UITest {
protected:
    void SetUp() override {
        Show(R"(
- name: Play
  components:
    RectTransform: {size: 200}
    Button: {pressTarget: Face, pressOffset: [0, -8], pressScale: 0.5, disabledTint: "#404040"}
  children: [{name: Face, components: {Image: {}}}]
)");
        button = &Get<Button>("Play");
        // The trailing spaces make a complete tap read "press release click"; a text ending in a
        // space means that the click never came.
        button->onPress.Subscribe(button, [this] { events += "press "; });
        button->onRelease.Subscribe(button, [this] { events += "release "; });
        button->onClick.Subscribe(button, [this] { events += "click"; });
    }

    Ref<Button> button;
    std::string events;
};

class ToggleTest : public UITest {
protected:
    static constexpr Vec2 OnHome{50, 50}, OnMap{1000, 50};

    // The text lands after two spaces of indentation, so a second line in it has to bring its own
    // two. Doubled braces become single ones in the formatted result.
    void ShowTabs(std::string_view tabs) {
        Show(fmt::format(R"(
- name: Tabs
  {}
  children:
    - name: Home
      components:
        RectTransform: {{anchor: BottomLeft, size: 200}}
        Image: {{}}
        Toggle: {{isOn: true, group: Tabs}}
    - name: Map
      components:
        RectTransform: {{anchor: BottomRight, size: 200}}
        Image: {{}}
        Toggle: {{group: Tabs, whenOn: Tick}}
      children: [{{name: Tick}}]
)",
                         tabs));
        // Inactive toggles are included because one test shows the tabs inactive and still expects
        // to hear of changes.
        for (const Ref<Toggle>& toggle : root->GetComponentsInChildren<Toggle>(Inactive::Include)) {
            toggle->onValueChanged.Subscribe(toggle, [this, toggle](bool isOn) {
                changes.push_back(toggle->object().name() + (isOn ? " on" : " off"));
            });
        }
    }

    std::vector<std::string> changes;
};

/// A 400 by 400 view in the middle of the screen, on content that is 1000 tall and begins at its top.
class ScrollViewTest : public UITest {
protected:
    // Destroys the previous list first, so a test can call it repeatedly; a reference from an
    // earlier call is then no longer valid. The row is 1000 tall in a view of 400, which leaves
    // 600 to scroll.
    ScrollView& ShowList(std::string_view fields) {
        if (root) root->DestroyImmediately();
        Show(fmt::format(R"(
- name: List
  components: {{RectTransform: {{size: 400}}, Mask: {{}}, ScrollView: {{content: Content, {}}}}}
  children:
    - name: Content
      components: {{RectTransform: {{anchor: TopEdge}}, ColumnLayout: {{}}, FitToContent: {{height: true}}}}
      children: [{{name: Row, components: {{RectTransform: {{size: [400, 1000]}}, Image: {{}}}}}}]
)",
                         fields));
        return Get<ScrollView>("List");
    }

    // Zero in y is the top of the content, and the value grows as the content moves up, to 600 at
    // the end.
    Vec2 scrolled() const { return Get<RectTransform>("List/Content").anchoredPosition(); }
};

} // namespace

TEST_F(ButtonTest, SinksAtOnceAndComesBackToWhereItWas) {
    Press(Middle);
    // Face fills the 200 square around (540, 960). Half of that is 100, and the offset lowers it
    // by 8: 960 - 50 - 8 = 902.
    EXPECT_THAT(BoundsOf("Play/Face"), Spans(490, 902, 590, 1002));
    Release(Middle);
    EXPECT_EQ(events, "press release click");

    // The second tap arrives while Face may still be on its way back. The resting place must not
    // be taken from that moment, or Face would end up displaced.
    RunFrames(3);
    Tap(Middle);
    RunFor(0.5);
    EXPECT_THAT(BoundsOf("Play/Face"), Spans(440, 860, 640, 1060));

    Press(Middle);
    // Deactivation ends the press and puts Face back immediately, as no frame runs before the
    // check.
    root->SetActive(false);
    EXPECT_FALSE(button->isPressed());
    EXPECT_THAT(BoundsOf("Play/Face"), Spans(440, 860, 640, 1060));
}

TEST_F(ButtonTest, IsDeafWhenItOrAGroupAboveIsNotInteractable) {
    button->SetInteractable(false);
    Tap(Middle);
    // Only the button's own flag brings the disabled tint. A group above makes it just as deaf but
    // leaves the colour at 0xFF.
    EXPECT_EQ(NextFrameList().quads().front()[0].color.r, 0x40);

    button->SetInteractable(true);
    const Ref<CanvasGroup> group = root->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(Middle);
    EXPECT_EQ(NextFrameList().quads().front()[0].color.r, 0xFF);
    EXPECT_EQ(events, "");

    group->interactable = true;
    Press(Middle);
    // A press that has begun still gets its release when the group is switched off midway, but no
    // click follows.
    group->interactable = false;
    Release(Middle);
    EXPECT_EQ(events, "press release ");
}

TEST_F(ButtonTest, StaysDownForTheFingerThatPressedIt) {
    Send({.kind = InputEvent::Kind::TouchDown, .position = Middle, .id = 1});
    // The second finger neither presses again nor, on lifting elsewhere, releases what the first
    // one holds.
    Send({.kind = InputEvent::Kind::TouchDown, .position = Middle, .id = 2});
    Send({.kind = InputEvent::Kind::TouchUp, .position = {0, 0}, .id = 2});
    EXPECT_EQ(events, "press ");
    EXPECT_TRUE(button->isPressed());
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    ShowTabs("components: {RectTransform: {anchor: Stretch}, ToggleGroup: {}}");
    EXPECT_FALSE(root->Find("Tabs/Map/Tick")->activeSelf());
    // Tapping the toggle that is already on changes nothing, since the group would be left with
    // none.
    Tap(OnHome);
    EXPECT_THAT(changes, IsEmpty());
    Tap(OnMap);
    // The old choice is reported off before the new one is reported on.
    EXPECT_THAT(changes, ElementsAre("Home off", "Map on"));
    EXPECT_TRUE(root->Find("Tabs/Map/Tick")->activeSelf());
}

TEST_F(ToggleTest, AGroupMayAllowNone) {
    ShowTabs("components: {RectTransform: {anchor: Stretch}, ToggleGroup: {allowsNone: true}}");
    // This tap alone turns Home off. The second finds none on, so Map comes on without another
    // event from Home.
    Tap(OnHome);
    Tap(OnMap);
    EXPECT_THAT(changes, ElementsAre("Home off", "Map on"));
}

TEST_F(ToggleTest, AChoiceMadeBeforeTheTogglesAreFirstShownHolds) {
    ShowTabs("active: false\n  components: {ToggleGroup: {}}");
    // Both toggles are on while the group is still inactive. On activation the later choice wins
    // over the one from the content: Home goes off with an event, while Map, set silently, raises
    // none.
    Get<Toggle>("Tabs/Map").SetIsOnSilently(true);
    root->Find("Tabs")->SetActive(true);
    EXPECT_TRUE(Get<Toggle>("Tabs/Map").isOn());
    EXPECT_THAT(changes, ElementsAre("Home off"));
}

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAndGlidesOnlyWithInertia) {
    ShowList("inertia: false");
    Drag(Middle, Middle + Vec2(70, 120));
    RunFor(1);
    // The 70 sideways is dropped, and without inertia the content rests where the finger left it.
    EXPECT_THAT(scrolled(), IsAt(Vec2(0, 120)));

    ShowList("");
    Drag(Middle, Middle + Vec2(0, 120));
    RunFrames(10);
    const Vec2 caught = scrolled();
    // Beyond the 120 dragged, the rest is glide. The tap then stops the content where it is.
    EXPECT_GT(caught.y, 160);
    Tap(Middle);
    RunFor(1);
    EXPECT_THAT(scrolled(), IsAt(caught));

    Drag(Middle, Middle + Vec2(0, 190), 2);
    RunFor(3);
    // The glide ends at the limit, 1000 - 400 = 600.
    EXPECT_THAT(scrolled(), IsAt(Vec2(0, 600)));
}

TEST_F(ScrollViewTest, APullPastTheEndGoesByTheMovement) {
    struct Case {
        std::string_view movement;
        float whileHeld, afterwards;
    };
    // Pulling down by 160 at the top: elastic content follows by half and springs back even
    // without inertia, clamped content does not move, and unrestricted content stays at -160.
    for (const Case& c : {Case{"Elastic", -80, 0}, Case{"Clamped", 0, 0}, Case{"Unrestricted", -160, -160}}) {
        ShowList(fmt::format("inertia: false, movement: {}", c.movement));
        Press(Middle);
        Move(Middle - Vec2(0, 160));
        EXPECT_THAT(scrolled(), IsAt(Vec2(0, c.whileHeld))) << c.movement;
        Release(Middle - Vec2(0, 160));
        RunFor(1);
        EXPECT_THAT(scrolled(), IsAt(Vec2(0, c.afterwards))) << c.movement;
    }
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEnds) {
    ShowList("wheelStep: 250");
    // A scroll event's position carries the amount, not a place, so the pointer has to be over the
    // view beforehand.
    Move(Middle);
    // The third step would reach 750 and is cut to 600.
    for (const float expected : {250, 500, 600}) {
        Send({.kind = InputEvent::Kind::Scroll, .position = {0, -1}});
        EXPECT_THAT(scrolled(), IsAt(Vec2(0, expected)));
    }
}

TEST_F(ScrollViewTest, TheNormalizedPositionCountsContentThatHasJustChanged) {
    ScrollView& view = ShowList("");
    EXPECT_THAT(view.normalizedPosition(), IsAt(Vec2(0, 1)));
    // No frame runs between this change and the next call, so the view has to count the new height
    // itself. The range is 2400 - 400 = 2000, and as 1 means the top, 0.25 gives 0.75 * 2000 =
    // 1500.
    Get<RectTransform>("List/Content/Row").SetSize(AxisY, 2400);
    view.SetNormalizedPosition({0, 0.25f});
    EXPECT_THAT(scrolled(), IsAt(Vec2(0, 1500)));
    EXPECT_THAT(view.normalizedPosition(), IsAt(Vec2(0, 0.25f)));

    Get<RectTransform>("List/Content/Row").SetSize(AxisY, 100);
    RunFor(2);
    // Content shorter than the view returns to its top edge at 1160 instead of staying scrolled.
    EXPECT_THAT(BoundsOf("List/Content"), Spans(340, 1060, 740, 1160));
}
