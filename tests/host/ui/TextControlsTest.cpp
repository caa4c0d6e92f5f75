/*
 * Drives a label, a text input and a dropdown as a player would, with taps, typing and keys, and
 * checks what they show and report. The fixtures share one canvas, spawn a control on it from YAML
 * and gather the reported changes in a vector. The tests compare that vector whole, so a surplus
 * report fails just as a missing one does. A control of 400 by 100 centred on Middle covers x 340
 * to 740 and y 910 to 1010, and the tapped points follow from that.
 */
#include "host/graphics/Stage.h"
#include "host/ui/canvas/Label.h"
#include "host/ui/controls/Button.h"
#include "host/ui/controls/Dropdown.h"
#include "host/ui/controls/TextInput.h"
#include "support/HostTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasWithText : public HostTest {
protected:
    static constexpr Vec2 Middle{540, 960};
    static constexpr Vec2 Elsewhere{50, 50};

    Ref<SceneObject> canvas = Spawn("components: {Canvas: {}}");
};

using LabelTest = CanvasWithText;

TEST_F(LabelTest, ItsRectangleAndItsPictureFollowItsText) {
    const Ref<Label> label = Spawn(R"(
components:
  RectTransform: {size: [300, 0]}
  FitToContent: {height: true}
  Label: {text: one, style: {size: 50, lineSpacing: 2}}
)",
                                   canvas)
                                 ->GetComponent<Label>();
    RunFrames();
    const float oneLine = label->textBox().height();
    // Letters cost one quad apiece: three for "one", and 3 x 7 = 21 for the longer text, whose
    // spaces draw nothing.
    EXPECT_EQ(Stage::Get().lastFrame().quads().size(), 3u);

    label->SetText("lantern lantern lantern");
    RunFrames();
    // At a width of 300 the words take a line each. The two added lines are 50 x 2 = 100 high
    // apiece, hence 200 more.
    EXPECT_NEAR(label->textBox().height(), oneLine + 200, 0.01f);
    EXPECT_FALSE(label->layout().overflows());
    EXPECT_EQ(Stage::Get().lastFrame().quads().size(), 21u);

    label->rectTransform().SetSize(AxisX, 1000);
    RunFrames();
    EXPECT_EQ(label->textBox().height(), oneLine);
}

class TextInputTest : public CanvasWithText {
protected:
    // The extra fields go inside the braces of TextInput, after a trailing comma that YAML allows
    // when there are none. Doubled braces are fmt's escape for single ones.
    void Make(std::string_view fields = "") {
        const Ref<SceneObject> object = Spawn(fmt::format(R"(
components:
  RectTransform: {{size: [400, 100]}}
  Image: {{}}
  TextInput: {{label: Text, placeholder: Hint, caret: Caret, {}}}
children:
  - {{name: Text, components: {{Label: {{style: {{alignment: Left}}}}}}}}
  - {{name: Hint}}
  - {{name: Caret}}
)",
                                                          fields),
                                              canvas);
        input = object->GetComponent<TextInput>();
        label = object->GetComponentInChildren<Label>();
        caret = object->Find("Caret");
        input->onValueChanged.Subscribe(input.get(),
                                        [this](const std::string& text) { changes.push_back(text); });
        RunFrames();
    }

    Ref<TextInput> input;
    Ref<Label> label;
    Ref<SceneObject> caret;
    std::vector<std::string> changes;
};

TEST_F(TextInputTest, EditsWholeCharactersAtTheCaret) {
    Make();
    EXPECT_TRUE(input->object().Find("Hint")->activeSelf());
    Tap(Middle);
    Type("aé港");
    // Right and Delete do nothing at the end of the text. Left then Backspace removes the two-byte
    // "é" whole, leaving "a港". At the start, Left and Backspace do nothing, and Delete takes the
    // "a". Keys without effect must not report a change.
    for (const Key key : {Key::Right, Key::Delete, Key::Left, Key::Backspace, Key::Home, Key::Left,
                          Key::Backspace, Key::Delete, Key::End})
        PressKey(key);
    Type("!\n");
    // One unit inside the left edge at 340, so the caret lands before the first character.
    Tap({341, 960});
    Type("¡");
    EXPECT_THAT(changes, ElementsAre("aé港", "a港", "港", "港!", "¡港!"));
    EXPECT_EQ(label->text(), "¡港!");
    EXPECT_FALSE(input->object().Find("Hint")->activeSelf());
}

TEST_F(TextInputTest, ListensOnlyFromATapUntilEnterOrAPressElsewhere) {
    Make();
    std::vector<std::string> submitted;
    input->onSubmit.Subscribe(input.get(), [&](const std::string& text) { submitted.push_back(text); });
    Type("x");
    // Disabling the input has to be the last way out, since a further turn would tap an input that
    // no longer listens.
    for (const auto& leave :
         std::vector<std::function<void()>>{[&] { PressKey(Key::Enter); }, [&] { Tap(Elsewhere); },
                                            [&] { input->SetInteractable(false); }}) {
        // Right of the short text, so the caret goes to its end. Each turn adds one "a", and the
        // "x" typed before and after is lost.
        Tap({730, 960});
        Type("a");
        EXPECT_TRUE(caret->activeSelf());
        leave();
        Type("x");
        EXPECT_FALSE(caret->activeSelf());
    }
    EXPECT_EQ(input->text(), "aaa");
    EXPECT_THAT(submitted, ElementsAre("a"));
}

TEST_F(TextInputTest, KeepsToIntegersAndToItsLimit) {
    Make("integerOnly: true, characterLimit: 4");
    Tap(Middle);
    // A minus is kept at the very start alone, which leaves "-12". With the caret before that
    // minus, neither "7" nor "-" is accepted. At the end "3" fills the limit of four, so "4" and
    // "5" are dropped.
    Type("--1x-.2");
    PressKey(Key::Home);
    Type("7-");
    PressKey(Key::End);
    Type("345");
    input->SetTextSilently("1");
    // The space is dropped before the limit is applied: "987654" is cut to "9876". Cutting first
    // would have left "987".
    input->SetText("9 87654");
    EXPECT_THAT(changes, ElementsAre("-12", "-123", "9876"));
}

TEST_F(TextInputTest, ALongTextScrollsToKeepTheCaretInSight) {
    Make();
    Tap(Middle);
    Type("first of many words to the last");
    // The label holds just the part of the text that fits, which is why its own text changes as
    // the caret moves.
    EXPECT_THAT(label->text(), testing::EndsWith("last"));
    EXPECT_FALSE(label->layout().overflows());
    EXPECT_NEAR(caret->transform().position().x, 720, 20);
    PressKey(Key::Home);
    EXPECT_THAT(label->text(), testing::StartsWith("first"));
    EXPECT_NEAR(caret->transform().position().x, 340, 0.01f);
}

TEST_F(TextInputTest, AHandlerMayDestroyItBetweenTwoKeystrokes) {
    Make();
    // Subscribed for the canvas, because the handler destroys the input itself. The "b" must then
    // find nobody to report it.
    input->onValueChanged.Subscribe(canvas.get(),
                                    [&](const std::string&) { input->object().DestroyImmediately(); });
    Tap(Middle);
    platform.scriptedInput().Type("a");
    Type("b");
    EXPECT_THAT(changes, ElementsAre("a"));
}

class DropdownTest : public CanvasWithText {
protected:
    // The dropdown is a member with an initialiser, so it is spawned before this body runs, and
    // its starting value of 1 is not among the changes.
    DropdownTest() {
        dropdown->onValueChanged.Subscribe(canvas.get(), [this](int value) { changes.push_back(value); });
        RunFrames();
    }

    const std::string& caption() const { return dropdown->object().GetComponent<Label>()->text(); }

    // The list hangs by its top from the dropdown's lower edge at 910. Its single Option is the
    // pattern for the rows, each 100 high.
    Ref<Dropdown> dropdown = Spawn(R"(
components:
  RectTransform: {size: [400, 100]}
  Image: {}
  Label: {}
  Dropdown: {caption: ., list: List, options: [Ebb, Flow, Slack], value: 1}
children:
  - name: List
    active: false
    components:
      RectTransform: {anchor: [0, 0, 1, 0], pivot: [0.5, 1]}
      ColumnLayout: {controlsWidth: true}
      FitToContent: {height: true}
    children:
      - name: Option
        components: {RectTransform: {size: [0, 100]}, Image: {}, Label: {}, Toggle: {}}
)",
                                   canvas)
                                 ->GetComponent<Dropdown>();
    std::vector<int> changes;
};

TEST_F(DropdownTest, ItsListOpensAboveEverythingAndTakesThePointerUntilItCloses) {
    // The cover reaches up to 0.47 x 1920, about 902, so it lies over the rows but leaves the
    // dropdown itself free to tap.
    const Ref<SceneObject> cover = Spawn(R"(
components:
  RectTransform: {anchor: [0, 0, 1, 0.47]}
  Canvas: {overrideSorting: true, sortingOrder: 30000}
  Image: {}
  Button: {}
)",
                                         canvas);
    int coverClicks = 0;
    cover->GetComponent<Button>()->onClick.Subscribe(cover.get(), [&] { ++coverClicks; });
    EXPECT_EQ(caption(), "Flow");

    // The rows are centred 100, 200 and 300 below Middle; these are the second and the third.
    const Vec2 flow = Middle - Vec2(0, 200), slack = Middle - Vec2(0, 300);
    for (const Vec2 point : {Elsewhere, flow, slack}) {
        Tap(Middle);
        RunFor(0.3);
        EXPECT_TRUE(dropdown->isOpen());
        Tap(point);
        EXPECT_FALSE(dropdown->isOpen());
    }
    // Flow was already chosen, so picking it closes the list without a report. The first tap,
    // Elsewhere, picks nothing.
    EXPECT_THAT(changes, ElementsAre(2));
    EXPECT_EQ(caption(), "Slack");
    EXPECT_EQ(coverClicks, 0);
    Tap(slack);
    EXPECT_EQ(coverClicks, 1);
}

TEST_F(DropdownTest, ItsListStaysOnTheScreenAndGoesWithIt) {
    // The lower edge is now at 10, where a list 300 high would end at -290 if it were not moved.
    dropdown->transform().SetPosition({540, 60});
    Tap({540, 60});
    const Ref<SceneObject> list = dropdown->object().Find("Popup/List");
    EXPECT_NEAR(list->GetComponent<RectTransform>()->worldBounds().min.y, 0, 0.01f);
    dropdown->object().SetActive(false);
    RunFrames();
    EXPECT_FALSE(list);
}

TEST_F(DropdownTest, ItsValueStaysWithinItsOptions) {
    // Values are held to the last option: 9 becomes 2, then 1 once two options are left. Neither
    // step reports a change.
    dropdown->SetValueSilently(9);
    EXPECT_EQ(caption(), "Slack");
    dropdown->SetOptions({"Neap", "Spring"});
    EXPECT_EQ(caption(), "Spring");
    EXPECT_THAT(changes, IsEmpty());
    // From 1, these two calls together make a single change, to 0.
    dropdown->SetValue(-1);
    dropdown->SetValue(0);
    EXPECT_THAT(changes, ElementsAre(0));

    dropdown->SetOptions({});
    Tap(Middle);
    EXPECT_EQ(caption(), "");
    EXPECT_FALSE(dropdown->isOpen());
}

} // namespace
