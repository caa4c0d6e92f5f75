/*
 * Compares frames that may reuse earlier drawing with frames recorded afresh. The fixture spawns
 * two sprites and a caption under one holder and lets them settle. Each parameter then alters one
 * thing, after which the next frame has to differ from the one before and soon equal a full
 * recording. Separate tests cover a frame at rest, a second camera, and a renderer that is added
 * and destroyed.
 */
#include <ostream>
#include <string>

#include "GraphicsTest.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/graphics/text/WorldText.h"

// A frame shows again what the last one drew of each renderer that has not changed. These tests change one
// thing at a time and look for it in the very next frame.

namespace {

// Everything here is public, including what is taken over from the base classes, because the
// changes below are plain functions outside the class.
class KeptDrawingTest : public GraphicsTest {
public:
    KeptDrawingTest() {
        // At ten pixels to a unit this is 0.4 units wide against the one unit of Square, so
        // swapping the two changes the quad.
        AddSprite("Dot", Bitmap({4, 4}, White));
        holder = Spawn(R"(
name: Holder
children:
  - {name: Square, position: [1, 1], components: {SpriteRenderer: {sprite: Square, color: "#FF0000"}}}
  - {name: Other, position: [-1, 1], components: {SpriteRenderer: {sprite: Square, color: "#0000FF"}}}
  - name: Caption
    position: [0, -2]
    components: {WorldText: {text: Harbour, color: "#00FF00", size: [6, 2], style: {size: 1}}}
)");
        square = holder->Find("Square")->GetComponent<SpriteRenderer>();
        other = holder->Find("Other")->GetComponent<SpriteRenderer>();
        caption = holder->Find("Caption")->GetComponent<WorldText>();
        // The spawning has to be over before a test takes its first frame, or a difference could
        // come from it and not from the change.
        RunFrames(3);
    }

    /// Whether the last frame is what drawing everything afresh gives.
    void ExpectTheLastFrameIsCurrent() { EXPECT_EQ(Stage::Get().lastFrame(), Stage::Get().Record(*camera)); }

    using GraphicsTest::camera;
    using GraphicsTest::NextFrame;
    using HostTest::content;
    using HostTest::RunFrames;

    Ref<SceneObject> holder;
    Ref<SpriteRenderer> square, other;
    Ref<WorldText> caption;
};

/// Something that the frame after has to show. It may run frames first, to set up what it changes, so long as
/// they show nothing new.
struct Change {
    // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    // A plain function pointer, so the lambdas cannot capture and reach everything through the
    // fixture.
    void (*make)(KeptDrawingTest& test);
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class KeptDrawingChange : public KeptDrawingTest, public testing::WithParamInterface<Change> {};

TEST_F(KeptDrawingTest, AFrameAtRestIsTheSameAsOneDrawnAfresh) {
    // A copy, since the next frame replaces the one that NextFrame refers to.
    const DrawList before = NextFrame();
    EXPECT_EQ(NextFrame(), before);
    ExpectTheLastFrameIsCurrent();
    // Two empty frames would be equal as well and prove nothing.
    EXPECT_FALSE(before.quads().empty());
}

TEST_P(KeptDrawingChange, ShowsInTheNextFrame) {
    const DrawList before = NextFrame();
    GetParam().make(*this);
    // Draw lists are compared, not pixels, so flipping a plain square counts as a difference
    // although it looks the same.
    EXPECT_NE(NextFrame(), before);
    // A text that moved settles on whole pixels in the frame after.
    RunFrames();
    ExpectTheLastFrameIsCurrent();
}

INSTANTIATE_TEST_SUITE_P(
    Renderers, KeptDrawingChange,
    testing::Values(
        Change{"Colour", [](KeptDrawingTest& t) { t.square->SetColor(Color::FromRgb(0xFFFF00)); }},
        Change{"Sprite", [](KeptDrawingTest& t) { t.square->SetSprite(t.content.Load<Sprite>("Dot")); }},
        Change{"NoSprite", [](KeptDrawingTest& t) { t.square->SetSprite({}); }},
        Change{"PictureOfAnotherSize",
               [](KeptDrawingTest& t) {
                   // The renderer is not told of this: the sprite stays the same object and only
                   // the texture under it gets another picture.
                   t.content.Load<Sprite>("Square")->texture()->Assign(Bitmap({20, 10}, White));
               }},
        Change{"Blend", [](KeptDrawingTest& t) { t.square->SetBlend(Blend::Additive); }},
        Change{"Flip", [](KeptDrawingTest& t) { t.square->SetFlipY(true); }},
        Change{"Slicing",
               [](KeptDrawingTest& t) {
                   // The size has no effect until the sprite is sliced, so this frame looks as
                   // before and the switch below is what shows.
                   t.square->SetSize({2, 1});
                   t.RunFrames();
                   t.square->SetIsSliced(true);
               }},
        Change{"SlicedSize",
               [](KeptDrawingTest& t) {
                   // Sliced in a frame of its own, so that the next difference comes from the size
                   // alone.
                   t.square->SetIsSliced(true);
                   t.RunFrames();
                   t.square->SetSize({2, 3});
               }},
        Change{"OwnPosition",
               [](KeptDrawingTest& t) {
                   t.square->transform().SetLocalPosition({2, 0});
               }},
        Change{"ParentsScale",
               [](KeptDrawingTest& t) {
                   // The renderers' own transforms stay as they are; the change has to reach them
                   // from the parent.
                   t.holder->transform().SetLocalScale({0.5f, 0.5f});
               }},
        Change{"GrandparentsTurn",
               [](KeptDrawingTest& t) {
                   // The new parent stands at the origin unturned, so nothing moves yet. The turn
                   // then happens two levels above the renderers.
                   const Ref<SceneObject> top = SceneObject::Create("Top");
                   t.holder->SetParent(top);
                   t.RunFrames();
                   top->transform().SetLocalRotation(90);
               }},
        Change{"NewParent",
               [](KeptDrawingTest& t) {
                   const Ref<SceneObject> elsewhere = SceneObject::Create("Elsewhere");
                   elsewhere->transform().SetLocalPosition({0, 3});
                   // Keeping the local position of [1, 1] moves the square to [1, 4] in the world.
                   // Had it kept its world placement, there would be nothing to see.
                   t.square->object().SetParent(elsewhere, Keep::LocalPlacement);
               }},
        Change{"Layer",
               [](KeptDrawingTest& t) {
                   // Nothing is on layer 5 yet, so hiding it changes no picture. Moving the square
                   // there afterwards makes it disappear.
                   t.camera->layers.bits = ~(1u << 5);
                   t.RunFrames();
                   t.square->object().SetLayer(5);
               }},
        Change{"CamerasLayers", [](KeptDrawingTest& t) { t.camera->layers.bits = ~1u; }},
        Change{"CamerasPosition",
               [](KeptDrawingTest& t) {
                   // No renderer changes here, yet all that the camera shows shifts ten pixels to
                   // the left.
                   t.camera->transform().SetLocalPosition({1, 0});
               }},
        Change{"Inactive", [](KeptDrawingTest& t) { t.square->object().SetActive(false); }},
        Change{"Disabled", [](KeptDrawingTest& t) { t.other->SetEnabled(false); }},
        Change{"SortingOrder", [](KeptDrawingTest& t) { t.square->SetSortingOrder(3); }},
        Change{"Text", [](KeptDrawingTest& t) { t.caption->SetText("Wharf"); }},
        Change{"TextColour", [](KeptDrawingTest& t) { t.caption->SetColor(Color::FromRgb(0xFFFFFF)); }},
        Change{"TextBox",
               [](KeptDrawingTest& t) {
                   // Half the spawned width of 6 with the same text, so the layout has to be made
                   // again.
                   t.caption->SetSize({3, 2});
               }},
        Change{"VisibleCharacters", [](KeptDrawingTest& t) { t.caption->SetVisibleCharacterLimit(3); }},
        Change{"TextStyle", [](KeptDrawingTest& t) { t.caption->SetStyle({.size = 0.5f}); }},
        Change{"TextsPosition",
               [](KeptDrawingTest& t) {
                   t.caption->transform().SetLocalPosition({0.5f, -2});
               }}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(KeptDrawingTest, AMoveInTheSecondCamerasPictureShowsInTheNext) {
    // The first camera sees all but layer 5, and the second only that.
    camera->layers.bits = ~(1u << 5);
    // Its order puts its picture after the first camera's, so the sprite is the last quad. At a
    // size of 3 a unit is 120 / 6 = 20 pixels, and the move below shifts it by 20.
    const auto second = SpawnWith<Camera>("Camera", "orthographicSize: 3, order: 1, layers: [5]");
    const auto seen = SpawnWith<SpriteRenderer>("SpriteRenderer", "sprite: Square, color: '#FFFFFF'");
    seen->object().SetLayer(5);
    RunFrames(3);
    const DrawList before = NextFrame();
    seen->transform().SetLocalPosition({1, 0});
    const DrawList& after = NextFrame();
    // With equal counts the last quad is the same sprite in both frames.
    ASSERT_EQ(after.quads().size(), before.quads().size());
    EXPECT_NE(after.quads().back()[0].position, before.quads().back()[0].position);
    // And it is what drawing the frame whole gives.
    const DrawList patched = after;
    const Color background = second->backgroundColor;
    // Record takes a single camera, so the whole frame is drawn anew by changing the background
    // for one frame and then restoring it.
    second->backgroundColor = Color::FromRgb(0x123456);
    RunFrames();
    second->backgroundColor = background;
    EXPECT_EQ(NextFrame(), patched);
}

TEST_F(KeptDrawingTest, ARendererEnabledInAKeptFrameIsDrawnInTheNext) {
    NextFrame();
    const auto added = SpawnWith<SpriteRenderer>("SpriteRenderer", "sprite: Square, color: '#FFFFFF'");
    // With equal layer and order, the renderer enabled last is drawn on top.
    EXPECT_EQ(NextFrameColors().back(), White);
    ExpectTheLastFrameIsCurrent();
    added->object().Destroy();
    // The caption was enabled after both squares, so its green is on top again.
    EXPECT_EQ(NextFrameColors().back(), Green);
    ExpectTheLastFrameIsCurrent();
}

} // namespace
