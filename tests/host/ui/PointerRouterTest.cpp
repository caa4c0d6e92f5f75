/*
 * Presses, drags and clicks are sent at fixed points, and small handlers write down which step
 * reached which object. The router finds the topmost object under a pointer and looks upwards from
 * it for something that handles the step. A press stays with its handler until the release, and a
 * click follows only if the release finds the same handler again. A hook that runs after each step
 * lets tests destroy the UI, throw or load a scene from within a handler.
 */
#include "host/ui/UITest.h"
#include "host/ui/canvas/Canvases.h"
#include "host/ui/controls/Button.h"
#include "host/ui/pointer/PointerRouter.h"
#include "support/Probe.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

namespace {

using Listener = std::function<void(std::string_view step)>;

// Passes each step on by name and does nothing else, so whatever the listener does, such as
// throwing, happens inside the router's call.
class Clickable final : public Component, public IPressHandler, public IClickHandler {
public:
    explicit Clickable(Listener listener) : listener_(std::move(listener)) {}

    void OnPointerPress(const PointerEvent&) override { listener_("press"); }
    void OnPointerRelease(const PointerEvent&) override { listener_("release"); }
    void OnPointerClick(const PointerEvent&) override { listener_("click"); }

private:
    Listener listener_;
};

class Draggable final : public Component, public IDragHandler {
public:
    // Only the start and the end are reported, so the expected steps do not depend on how many
    // moves a drag consists of.
    explicit Draggable(Listener listener) : listener_(std::move(listener)) {}

    void OnDragStart(const PointerEvent&) override { listener_("drag"); }
    void OnDrag(const PointerEvent&) override {}
    void OnDragEnd(const PointerEvent&) override { listener_("drop"); }

private:
    Listener listener_;
};

class PointerRouting : public UITest {
protected:
    // A covers 0 to 400 both ways and its icon 175 to 225, so OnA misses the icon. B begins at x
    // 680, and OnNothing is above both.
    static constexpr Vec2 OnA{100, 100}, OnIconOfA{200, 200}, OnB{900, 100}, OnNothing{540, 1500};

    void SetUp() override {
        Show(R"(
- name: A
  components: {RectTransform: {anchor: BottomLeft, size: 400}, Image: {}}
  children: [{name: Icon, components: {RectTransform: {size: 50}, Image: {}}}]
- {name: B, components: {RectTransform: {anchor: BottomRight, size: 400}, Image: {}}}
)");
        // Icon gets no handler, so steps that hit it have to be passed up to A.
        for (const char* const name : {"A", "B"}) root->Find(name)->AddComponent<Clickable>(Recorder(name));
    }

    // The step is noted before the hook runs, so it is on record even if the hook throws or
    // destroys the handler's object.
    Listener Recorder(std::string name) {
        return [this, name](std::string_view step) {
            steps_.push_back(fmt::format("{} {}", step, name));
            if (afterStep) afterStep(step);
        };
    }
    // Empties the record, so each check covers only what happened since the one before.
    std::vector<std::string> TakeSteps() { return std::exchange(steps_, {}); }

    Listener afterStep;

private:
    std::vector<std::string> steps_;
};

} // namespace

TEST_F(PointerRouting, AClickIsAPressAndAReleaseOnTheSameHandler) {
    // The objects hit differ, but both lead to A's handler, which is enough for a click.
    Drag(OnIconOfA, OnA);
    EXPECT_THAT(TakeSteps(), ElementsAre("press A", "release A", "click A"));
    // Another handler, no object, and a point off the screen: each ends the press without a click.
    for (const Vec2 end : {OnB, OnNothing, Vec2(-5, 100)}) {
        Drag(OnA, end);
        EXPECT_THAT(TakeSteps(), ElementsAre("press A", "release A"));
    }
    Drag(OnNothing, OnA);
    EXPECT_THAT(TakeSteps(), IsEmpty());
}

TEST_F(PointerRouting, ADragAboveTakesThePressAwayOnlyPastTheThreshold) {
    // The root lies above A, so A gets the press and the drag handler waits for enough movement.
    // At 15 the click survives; at 60 A is released first, without a click, and only then does the
    // drag start.
    root->AddComponent<Draggable>(Recorder("list"));
    Drag(OnA, OnA + Vec2(0, 15));
    EXPECT_THAT(TakeSteps(), ElementsAre("press A", "release A", "click A"));
    Drag(OnA, OnA + Vec2(0, 60));
    EXPECT_THAT(TakeSteps(), ElementsAre("press A", "release A", "drag list", "drop list"));
}

TEST_F(PointerRouting, FingersAreRoutedApart) {
    Send({.kind = Kind::TouchDown, .position = OnA, .id = 4});
    Send({.kind = Kind::TouchDown, .position = OnB, .id = 7});
    Send({.kind = Kind::TouchUp, .position = OnA, .id = 4});
    // Finger 4 still counts as over the UI right after lifting, so game code that looks after the
    // release can tell. By the next event it is forgotten.
    EXPECT_TRUE(PointerRouter::Get().IsOverUI(4));
    Send({.kind = Kind::TouchUp, .position = OnNothing, .id = 7});
    EXPECT_FALSE(PointerRouter::Get().IsOverUI(4));
    // Finger 7 lifted over nothing, so it is not over the UI even at once.
    EXPECT_FALSE(PointerRouter::Get().IsOverUI(7));
    EXPECT_THAT(TakeSteps(), ElementsAre("press A", "press B", "release A", "click A", "release B"));
}

TEST_F(PointerRouting, AReleaseWhilePausedEndsThePressWithoutAClick) {
    for (const auto& [down, up] :
         {std::pair(Kind::MouseDown, Kind::MouseUp), {Kind::TouchDown, Kind::TouchUp}}) {
        // The release arrives between Pause and Resume; A must not stay pressed, but a click is
        // not counted either. Mouse and touch are both run through this.
        for (const Kind kind : {down, Kind::Pause, up, Kind::Resume}) Send({.kind = kind, .position = OnA});
        EXPECT_THAT(TakeSteps(), ElementsAre("press A", "release A"));
    }
}

TEST_F(PointerRouting, TheGameSeesAPressAsOverUIEvenWhenItsHandlerRemovedThatUI) {
    // The first step removes the whole canvas, A included, so neither a release nor a click can
    // follow.
    afterStep = [&](std::string_view) { root->DestroyImmediately(); };
    std::vector<bool> seen;
    // Game is created outside the canvas and outlives it. It looks during Update, and in the frame
    // of the press the answer must still be true although the UI is already gone.
    SceneObject::Create("Game")->AddComponent<Probe>([&](Probe&, std::string_view step) {
        if (step == "Update") seen.push_back(PointerRouter::Get().IsOverUI());
    });
    Tap(OnA);
    EXPECT_THAT(seen, ElementsAre(true, false));
    EXPECT_THAT(TakeSteps(), ElementsAre("press A"));
    // The probe refers to the local list above, so the host is stopped while that list still
    // exists.
    StopHost();
}

TEST_F(PointerRouting, AHoveringMouseIsOverUITooButCallsNoHandler) {
    // Hovering affects only the query; no press is involved, so no handler is called.
    Move(OnA);
    EXPECT_TRUE(PointerRouter::Get().IsOverUI());
    Move(OnNothing);
    EXPECT_FALSE(PointerRouter::Get().IsOverUI());
    EXPECT_THAT(TakeSteps(), IsEmpty());
}

TEST_F(PointerRouting, AHandlerMayThrowOrLoadAScene) {
    // A now has two handlers of the same kind, and both get the press. An exception from the first
    // is logged with the object's path and does not keep the second from its turn.
    root->Find("A")->AddComponent<Clickable>(Recorder("second"));
    afterStep = [](std::string_view step) {
        if (step == "press") throw std::runtime_error("stuck");
    };
    Press(OnA);
    EXPECT_THAT(TakeSteps(), ElementsAre("press A", "press second"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("/A (Clickable)"), HasSubstr("stuck")));

    // The scene is replaced during the first release, after which neither the second handler nor a
    // click is served.
    afterStep = [&](std::string_view) { LoadScene("Next", "objects: []"); };
    Release(OnA);
    EXPECT_THAT(TakeSteps(), ElementsAre("release A"));
}

TEST_F(PointerRouting, AHandlerCanPassItsClickToWhatLiesBelow) {
    // Spawned last under the root, the cover lies on top and takes the press itself.
    const Ref<Button> cover = Spawn("components: {Image: {}, Button: {}}", root)->GetComponent<Button>();
    cover->onClick.Subscribe(cover, [] {
        // Hit 0 is the cover and hit 1 the icon below it. The search for a click handler climbs
        // from the icon to A, which receives the click alone, without press or release.
        const Ref<SceneObject> below = Canvases::Get().FindHits(OnIconOfA).at(1);
        PointerRouter::DeliverClick(PointerRouter::FindClickHandler(below), {.hit = below});
    });
    Tap(OnIconOfA);
    EXPECT_THAT(TakeSteps(), ElementsAre("click A"));
}
