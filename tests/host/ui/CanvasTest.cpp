/*
 * Each test builds a small scene from text, lets a frame be drawn, and reads back either the list
 * of drawn quads or the names of the objects found under a point. Most expectations rest on a
 * screen of 1080 by 1920, whose centre is Middle at (540, 960). Images get distinct red values, so
 * a list of reds stands for the drawing order. Quads are listed back to front and hits front to
 * back, so the two run in opposite directions.
 */
#include "host/graphics/Camera.h"
#include "host/graphics/Sprite.h"
#include "host/ui/UITest.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/canvas/CanvasGroup.h"
#include "host/ui/canvas/Canvases.h"
#include "host/ui/canvas/Image.h"
#include "host/ui/canvas/Mask.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CanvasTest : public UITest {
protected:
    /// The next frame's quads, back to front, each by its red value.
    std::vector<int> Reds() {
        // Asking for the next frame's list is what makes earlier changes to the scene count. There
        // is one entry per quad, not per image, so a sprite with a border would add several equal
        // values.
        std::vector<int> reds;
        for (const DrawList::Quad& quad : NextFrameList().quads()) reds.push_back(quad[0].color.r);
        return reds;
    }

    // Runs no frame of its own, so it tests the scene as it stands at the call. Names come front
    // to back.
    static std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& hit : Canvases::Get().FindHits(point)) names.push_back(hit->name());
        return names;
    }

    // Has to be called before the scene that names the sprite is loaded, since content refers to
    // it by path.
    void AddSprite(const std::string& path, Vec2i size, Insets border = {}) {
        content.Add(path, std::make_unique<Sprite>(Texture::FromBitmap(Bitmap(size))))->border = border;
    }
};

struct ScreenCase {
    Vec2i screen;
    Vec2 canvas;
};

class CanvasOnScreens : public UITest, public testing::WithParamInterface<ScreenCase> {
protected:
    // The screen size is handed to the host at construction, so the canvas is already spawned on
    // the screen under test.
    CanvasOnScreens() : UITest({}, {.screenSize = GetParam().screen}) {}
};

} // namespace

// The smaller of the two ratios to 1080 by 1920 sets the scale, so that the whole reference area
// fits. For 540 by 1260 they are 0.5 and about 0.66, which gives 540 / 0.5 = 1080 by 1260 / 0.5 =
// 2520. For 720 by 960 the height decides, with 0.5 again. World bounds stay in screen pixels.
TEST_P(CanvasOnScreens, CoversTheScreenAndHoldsTheReferenceArea) {
    const Ref<Canvas> canvas = Spawn("components: {Canvas: {}}")->GetComponent<Canvas>();
    EXPECT_THAT(canvas->rectTransform().size(), IsAt(GetParam().canvas));
    EXPECT_THAT(canvas->rectTransform().worldBounds(), Spans(0, 0, GetParam().screen.x, GetParam().screen.y));
}

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasOnScreens,
                         testing::Values(ScreenCase{{540, 1260}, {1080, 2520}},
                                         ScreenCase{{720, 960}, {1440, 1920}}));

TEST_F(CanvasTest, FillsItsCamerasViewAndIsAnOverlayWithoutOne) {
    const Ref<SceneObject> eye = Spawn("{position: [3, 4], components: {Camera: {orthographicSize: 8}}}");
    Show("- {name: Box, components: {RectTransform: {anchor: TopRight, size: 120}, Image: {}}}");
    Canvas& canvas = *root->GetComponent<Canvas>();
    // Camera mode alone changes nothing: until a camera is set, the canvas behaves as an overlay
    // measured in pixels.
    canvas.SetMode(CanvasMode::Camera);
    EXPECT_THAT(BoundsOf("Box"), Spans(960, 1800, 1080, 1920));

    // An orthographicSize of 8 is half the view's height, so the view spans 16 by 9 units around
    // (3, 4), with its top right corner at (7.5, 12). One canvas unit is 16 / 1920, which makes
    // the 120 unit box exactly 1 wide.
    canvas.SetCamera(eye->GetComponent<Camera>());
    EXPECT_THAT(BoundsOf("Box"), Spans(6.5, 11, 7.5, 12));

    // The canvas travels with its camera: world bounds shift by 10, while the place on the screen,
    // for both hits and quads, stays the same. The hit test comes first, before another frame has
    // been drawn.
    eye->transform().SetPosition({13, 4});
    EXPECT_THAT(HitsAt({1000, 1900}), ElementsAre("Box"));
    EXPECT_THAT(DrawList::BoundsOf(NextFrameList().quads().back()), Spans(960, 1800, 1080, 1920));
    EXPECT_THAT(BoundsOf("Box"), Spans(16.5, 11, 17.5, 12));

    // An inactive camera still belongs to the canvas, so nothing is drawn or hit. Only destroying
    // it, below, turns the canvas back into an overlay.
    eye->SetActive(false);
    EXPECT_THAT(Reds(), IsEmpty());
    EXPECT_THAT(HitsAt({1000, 1900}), IsEmpty());

    eye->Destroy();
    EXPECT_THAT(Reds(), ElementsAre(255));
    EXPECT_THAT(BoundsOf("Box"), Spans(960, 1800, 1080, 1920));
}

TEST_F(CanvasTest, SortsAmongWorldRenderersAndTakesHitsInTheSameOrder) {
    AddSprite("Dot", {8, 8});
    LoadScene("Sorted", R"(
objects:
  - {name: Overlay, components: {Canvas: {sortingOrder: -9}, Image: {color: "#050000"}}}
  - {name: Near, components: {Canvas: {mode: Camera, camera: Eye, sortingOrder: 10}, Image: {color: "#040000"}}}
  - name: Far
    components:
      Canvas: {mode: Camera, camera: Eye, sortingOrder: 10, planeDistance: 5}
      Image: {color: "#030000"}
    children:
      - {name: Sunk, components: {Canvas: {overrideSorting: true, sortingOrder: 1}, Image: {color: "#010000"}}}
  - {name: Piece, components: {SpriteRenderer: {sprite: Dot, sortingOrder: 5, color: "#020000"}}}
  - {name: Eye, components: {Camera: {}}}
)");
    // Reds are numbered in the expected drawing order; the leading 0 belongs to none of the images
    // in the scene. Overlay comes last despite its order of -9, because overlays lie above what
    // cameras draw. Far and Near share order 10, and planeDistance puts Far beneath although it is
    // listed later. Sunk leaves its parent and sorts by its own 1, below Piece at 5.
    EXPECT_THAT(Reds(), ElementsAre(0, 1, 2, 3, 4, 5));
    // Piece is missing because it is a world sprite and not a canvas graphic.
    EXPECT_THAT(HitsAt(Middle), ElementsAre("Overlay", "Near", "Far", "Sunk"));
}

TEST_F(CanvasTest, DrawsWhatTheHierarchyHoldsNow) {
    Show(R"(
- name: Plain
  children:
    - {name: A, components: {RectTransform: {size: 9}, Image: {color: "#010000"}}}
    - {name: B, components: {RectTransform: {size: 9}, Image: {color: "#020000"}}}
- {name: C, components: {Canvas: {sortingOrder: -1}, Image: {color: "#030000"}}}
)");
    EXPECT_THAT(Reds(), ElementsAre(1, 2, 3));
    root->Find("Plain/B")->SetSiblingIndex(0);
    EXPECT_THAT(Reds(), ElementsAre(2, 1, 3));
    // Until now C's sortingOrder of -1 was ignored and C was drawn by its place in the hierarchy.
    // With the override it goes below its parent canvas.
    Get<Canvas>("C").SetOverrideSorting(true);
    EXPECT_THAT(Reds(), ElementsAre(3, 2, 1));
    // A now belongs to C's canvas, so it moves down with it, directly above C's own image.
    root->Find("Plain/A")->SetParent(root->Find("C"));
    EXPECT_THAT(Reds(), ElementsAre(3, 1, 2));
    Get<Image>("C").SetEnabled(false);
    EXPECT_THAT(Reds(), ElementsAre(1, 2));
    // Without a parent, A is under no canvas and is not drawn at all.
    root->Find("C/A")->SetParent(nullptr);
    EXPECT_THAT(Reds(), ElementsAre(2));
    // The clone under C is what remains when the original B goes with Plain, so exactly one 2 is
    // left.
    root->Find("Plain/B")->Clone(root->Find("C"));
    root->Find("Plain")->Destroy();
    EXPECT_THAT(Reds(), ElementsAre(2));
    // Disabling the root canvas also silences C, even though C sorts for itself.
    root->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_THAT(Reds(), IsEmpty());
}

TEST_F(CanvasTest, ARootThatIsPutInsideAnotherBecomesAnOrdinaryRectangle) {
    Show("- {name: Slot, components: {RectTransform: {anchor: BottomLeft, size: [300, 200]}}}");
    // As a root, Inner takes its rectangle from the screen. Once it has a parent it has to give
    // that up and fill the 300 by 200 slot.
    Spawn("{name: Inner, components: {Canvas: {}}}")->SetParent(root->Find("Slot"), Keep::LocalPlacement);
    RunFrames();
    EXPECT_THAT(BoundsOf("Slot/Inner"), Spans(0, 0, 300, 200));
}

TEST_F(CanvasTest, GroupsMultiplyAndReachIntoCanvasesThatSortThemselves) {
    Show(R"(
- name: Outer
  components: {RectTransform: {anchor: Stretch}, CanvasGroup: {alpha: 0.5}}
  children:
    - {name: Inner, components: {Image: {}, CanvasGroup: {alpha: 0.4}}}
    - {name: Lifted, components: {Canvas: {overrideSorting: true, sortingOrder: 1}, Image: {}}}
)");
    // Alpha shows in the red value: Inner gets 255 * 0.5 * 0.4 = 51, and Lifted 255 * 0.5 = 127.5,
    // rounded to 128. Sorting separately does not free Lifted from the group above it.
    EXPECT_THAT(Reds(), ElementsAre(51, 128));

    CanvasGroup& outer = Get<CanvasGroup>("Outer");
    // Being invisible drops the quads but not the hits; blocksHits controls those separately.
    outer.alpha = 0;
    EXPECT_THAT(Reds(), IsEmpty());
    EXPECT_THAT(HitsAt(Middle), ElementsAre("Lifted", "Inner"));
    outer.blocksHits = false;
    EXPECT_THAT(HitsAt(Middle), IsEmpty());
    // A disabled group counts for nothing, neither its alpha of 0 nor its blocksHits. Inner keeps
    // its own 255 * 0.4 = 102.
    outer.SetEnabled(false);
    EXPECT_THAT(Reds(), ElementsAre(102, 255));
}

TEST_F(CanvasTest, ImagesFitTheirSpriteToTheRectangle) {
    AddSprite("Wide", {40, 20});
    AddSprite("Frame", {40, 40}, {10, 10, 10, 10});
    // The previous scene is destroyed at once so that only one image exists, and the quad is
    // returned by value because the list belongs to a single frame.
    const auto firstQuad = [&](std::string_view fields) {
        if (root) root->DestroyImmediately();
        Show(
            fmt::format("- {{name: I, components: {{RectTransform: {{anchor: BottomLeft, size: 200}}, "
                        "Image: {{{}}}}}}}",
                        fields));
        return NextFrameList().quads().front();
    };
    EXPECT_THAT(DrawList::BoundsOf(firstQuad("sprite: Wide")), Spans(0, 0, 200, 200));
    // Contain scales by the smaller ratio, min(200 / 40, 200 / 20) = 5, giving 200 by 100, centred
    // between 50 and 150.
    EXPECT_THAT(DrawList::BoundsOf(firstQuad("sprite: Wide, fit: Contain")), Spans(0, 50, 200, 150));
    // A bordered sprite is drawn in pieces, and the first is the bottom left corner: a border of
    // 10 times borderScale 3 is 30.
    EXPECT_THAT(DrawList::BoundsOf(firstQuad("sprite: Frame, borderScale: 3")), Spans(0, 0, 30, 30));

    const DrawList::Quad covering = firstQuad("sprite: Wide, fit: Cover");
    EXPECT_THAT(DrawList::BoundsOf(covering), Spans(0, 0, 200, 200));
    // Cover scales by the larger ratio, 10, so 200 / 10 = 20 of the 40 source pixels show across,
    // from 10 to 30. Corner 0 is bottom left and has source y 20, as source rows count downwards.
    EXPECT_THAT(covering[0].source, IsAt(Vec2(10, 20)));
    EXPECT_THAT(covering[2].source, IsAt(Vec2(30, 0)));
}

TEST_F(CanvasTest, MasksNestAndLimitBothDrawingAndHits) {
    Show(R"(
- name: Outer
  components: {RectTransform: {anchor: BottomLeft, size: [400, 100]}, Mask: {}}
  children:
    - name: Inner
      components: {RectTransform: {anchor: BottomLeft, size: [100, 400]}, Mask: {}}
      children: [{name: Deep, components: {RectTransform: {size: 2000}, Image: {}}}]
    - {name: Shallow, components: {RectTransform: {size: 2000}, Image: {}}}
- {name: Free, components: {Image: {takesHits: false}}}
)");
    std::vector<Rect> clips;
    for (const DrawList::Batch& batch : NextFrameList().batches()) clips.push_back(batch.clip);
    // Nested masks intersect: 400 by 100 and 100 by 400 leave 100 by 100 for Deep. Shallow has
    // only the outer clip, and Free the whole screen.
    EXPECT_THAT(clips, ElementsAre(Spans(0, 0, 100, 100), Spans(0, 0, 400, 100), Spans(0, 0, 1080, 1920)));
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Shallow", "Deep"));
    EXPECT_THAT(HitsAt({300, 50}), ElementsAre("Shallow"));
    EXPECT_THAT(HitsAt({50, 300}), IsEmpty());

    Get<Mask>("Outer").SetEnabled(false);
    // With the outer mask off, (50, 300) lies inside Inner's own 100 by 400, and Shallow is no
    // longer clipped.
    EXPECT_THAT(HitsAt({50, 300}), ElementsAre("Shallow", "Deep"));
}

TEST_F(CanvasTest, AGraphicOutsideItsMaskLeavesAHole) {
    Show(R"(
- name: Hole
  components: {RectTransform: {size: 200}, Image: {takesHits: false}, Mask: {shape: Image, showsImage: false}}
  children:
    - {name: Dim, components: {RectTransform: {size: 2000}, Image: {drawsOutsideMask: true}}}
    - {name: Glow, components: {RectTransform: {size: 2000}, Image: {}}}
)");
    const DrawList& list = NextFrameList();
    // One mask yields two entries here, because Dim is drawn outside the shape and Glow inside it.
    ASSERT_EQ(list.masks().size(), 2u);
    EXPECT_EQ(list.masks()[0].shape, 0u) << "the mask's own image is not shown";
    EXPECT_EQ(list.masks()[0].side, MaskSide::Outside);
    EXPECT_EQ(list.masks()[1].side, MaskSide::Inside);
    // The first entry's range has to be over before the second one's shape begins, so the two do
    // not overlap.
    EXPECT_LE(list.masks()[0].end, list.masks()[1].shape);
    EXPECT_THAT(list.masks()[0].shapeBounds, Spans(440, 860, 640, 1060));
    // Hits follow the same sides as drawing: the 200 square around the middle reaches Glow, and a
    // point beyond it reaches Dim.
    EXPECT_THAT(HitsAt(Middle), ElementsAre("Glow"));
    EXPECT_THAT(HitsAt({100, 100}), ElementsAre("Dim"));
}
