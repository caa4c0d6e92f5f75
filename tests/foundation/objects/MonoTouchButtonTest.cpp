#include "foundation/RegisterTypes.h"
#include "foundation/objects/MonoTouchButton.h"
#include "support/HostTest.h"

namespace {

/// Two buttons in the lower corners of the screen.
class MonoTouchButtonTest : public HostTest {
protected:
    static constexpr Vec2 OnA{50, 50}, OnB{1000, 50};

    MonoTouchButtonTest() : HostTest(RegisterFoundationTypes) {}

    void Show() {
        const Ref<SceneObject> root = Spawn(R"(
components: {Canvas: {}}
children:
  - {name: A, components: {RectTransform: {anchor: BottomLeft, size: 200}, Image: {}, MonoTouchButton: {}}}
  - {name: B, components: {RectTransform: {anchor: BottomRight, size: 200}, Image: {}, MonoTouchButton: {}}}
)");
        a = root->Find("A")->GetComponent<MonoTouchButton>();
        b = root->Find("B")->GetComponent<MonoTouchButton>();
        a->onClick.Subscribe(a, [this] { clicks += "A "; });
        b->onClick.Subscribe(b, [this] { clicks += "B "; });
        RunFrames();
    }

    Ref<MonoTouchButton> a, b;
    std::string clicks;
};

TEST_F(MonoTouchButtonTest, OneClickGoesThroughInEachFrame) {
    // Also in the very first frame of a run.
    EXPECT_TRUE(PointerClickFrame::RegisterPointerClick());
    EXPECT_FALSE(PointerClickFrame::RegisterPointerClick());

    Show();
    a->OnPointerClick({});
    b->OnPointerClick({});
    a->OnPointerClick({});
    EXPECT_EQ(clicks, "A ");

    // A scripted click is not a pointer's, and is not held back.
    b->ScriptedClick();
    EXPECT_EQ(clicks, "A B ");

    RunFrames();
    b->OnPointerClick({});
    EXPECT_EQ(clicks, "A B B ");
}

TEST_F(MonoTouchButtonTest, TapsInFollowingFramesAllGoThrough) {
    Show();
    Tap(OnA);
    Tap(OnB);
    Send({.kind = InputEvent::Kind::TouchDown, .position = OnB, .id = 3});
    Send({.kind = InputEvent::Kind::TouchUp, .position = OnB, .id = 3});
    EXPECT_EQ(clicks, "A B B ");
}

// Each run counts its frames from 0 again, and a click from the last run must not hold one back.
TEST_F(MonoTouchButtonTest, ANewRunForgetsTheLastClick) {
    Show();
    a->OnPointerClick({});
    RestartHost();
    RunFrames();
    EXPECT_TRUE(PointerClickFrame::RegisterPointerClick());
}

} // namespace
