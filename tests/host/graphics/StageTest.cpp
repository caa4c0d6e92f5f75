/*
 * Checks how the stage turns drawables and cameras into one frame. Most tests spawn coloured
 * squares and read the colours of the quads back to front, so the order of colours is the order of
 * drawing. Others check camera conversions, sprite bounds, and what happens when a drawable
 * throws.
 */
#include "GraphicsTest.h"
#include "host/graphics/SpriteRenderer.h"

using testing::ElementsAre;

namespace {

class GreenOverlay final : public Drawable {
public:
    // Without a camera the stage asks for overlays, which it draws after the cameras' pictures.
    bool IsShownBy(const Camera* camera) const override { return !camera; }
    void Draw(DrawList& list, const Affine&) override {
        list.AddRect(list.clip(), {}, Color::FromRgb(0x00FF00));
    }
};

class BrokenDrawable final : public Drawable {
public:
    void Draw(DrawList& list, const Affine&) override {
        // Throws with an empty clip still pushed. Were it left in place, it would hide whatever is
        // drawn afterwards.
        list.PushClip({});
        throw Exception("out of paint");
    }
};

class StageTest : public GraphicsTest {
protected:
    Ref<SpriteRenderer> Square(std::string_view color) {
        return SpawnWith<SpriteRenderer>("SpriteRenderer", fmt::format("sprite: Square, color: '{}'", color));
    }
};

TEST_F(StageTest, SortsByLayerThenOrderThenEnabling) {
    const auto red = Square("#FF0000"), green = Square("#00FF00");
    Square("#0000FF");
    EXPECT_THAT(NextFrameColors(), ElementsAre(Red, Green, Blue));
    red->SetSortingOrder(102);
    EXPECT_THAT(NextFrameColors(), ElementsAre(Green, Blue, Red));
    // The layer outranks the order, so green comes last. Red is back at order 0 and leads by
    // having been enabled first.
    green->SetSortingLayer(1);
    red->SetSortingOrder(0);
    EXPECT_THAT(NextFrameColors(), ElementsAre(Red, Blue, Green));
    // Enabling again counts as new, which puts red behind blue in the sequence and thus on top.
    red->SetEnabled(false);
    red->SetEnabled(true);
    green->object().Destroy();
    EXPECT_THAT(NextFrameColors(), ElementsAre(Blue, Red));
}

TEST_F(StageTest, CamerasDrawTheirLayersInOrderAndOverlaysComeLast) {
    SceneObject::Create("Overlay")->AddComponent<GreenOverlay>()->SetSortingOrder(-5);
    Square("#FF0000");
    Square("#0000FF")->object().SetLayer(10);
    camera->layers.bits = 1;
    // Order -1 draws this camera first, with its default black background. The overlay's own order
    // of -5 does not bring it before the cameras.
    SpawnWith<Camera>("Camera", "order: -1, layers: [10], isMain: false");
    EXPECT_THAT(NextFrameColors(), ElementsAre(Black, Blue, Red, Green));
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(StageTest, AFailureInOneDrawableSparesTheRest) {
    SceneObject::Create("Broken")->AddComponent<BrokenDrawable>();
    Square("#FF0000");
    EXPECT_THAT(NextFrameColors(), ElementsAre(Red));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Broken")));
}

TEST_F(StageTest, ACameraConvertsBetweenWorldScreenAndViewport) {
    camera->transform().SetPosition({3, 1});
    camera->transform().SetLocalScale({2, 2});
    // The scale does not count: one unit right of the camera is 40 + 10 = 50, and two below is 60
    // - 20 = 40.
    EXPECT_EQ(camera->WorldToScreen({4, -1}), Vec2(50, 40));
    EXPECT_LT(glm::distance(camera->ViewportToWorld({1, 0}), Vec2(7, -5)), 1e-5f);
    camera->transform().SetRotation(90);
    // Turned by 90 degrees, the camera's right points up in the world, so 4 units above it is the
    // middle of the right edge.
    EXPECT_LT(glm::distance(camera->WorldToViewport({3, 5}), Vec2(1, 0.5f)), 1e-5f);
    EXPECT_LT(glm::distance(camera->ScreenToWorld({80, 60}), Vec2(3, 5)), 1e-5f);
}

TEST_F(StageTest, TheMainCameraIsKnownToWhatIsCreatedBeforeIt) {
    struct Seeker : Component {
        void OnCreate() override { found = Camera::Main(); }
        Ref<Camera> found;
    };
    // The fixture's own camera would otherwise be found.
    camera->object().DestroyImmediately();
    const Ref<SceneObject> root = Spawn("{active: false, children: [{name: Eye, components: {Camera: {}}}]}");
    const Ref<Seeker> seeker = root->AddComponent<Seeker>();
    // Activation reaches the root's seeker before the child's camera, yet the camera must already
    // be known.
    root->SetActive(true);
    EXPECT_TRUE(seeker->found);
}

TEST_F(StageTest, ASpriteIsMirroredAndSlicedAboutItsPivot) {
    content.Load<Sprite>("Square")->pivot = {0, 0.5f};
    const auto square = Square("#FF0000");
    square->transform().SetPosition({1, 2});
    // With the pivot on the left edge the square spans 1 to 2, and mirrored about it 0 to 1.
    square->SetFlipX(true);
    EXPECT_EQ(square->bounds(), (Rect{{0, 1.5f}, {1, 2.5f}}));
    square->SetIsSliced(true);
    square->SetSize({3, 2});
    // Three units to the left of 1 is -2, so pixels 20 to 50; a height of 2 about 2 gives 70 to
    // 90.
    EXPECT_EQ(DrawList::BoundsOf(NextFrame().quads()[0]), (Rect{{20, 70}, {50, 90}}));
}

TEST_F(StageTest, ADebugLineLastsItsDurationAndAtLeastAFrame) {
    // Without a duration the line still gets one frame.
    Stage::Get().DrawDebugLine({0, 0}, {1, 1}, Color::FromRgb(0xFF0000));
    Stage::Get().DrawDebugLine({0, 0}, {1, 0}, Color::FromRgb(0x0000FF), 0.5f);
    EXPECT_THAT(NextFrameColors(), ElementsAre(Red, Blue));
    RunFor(0.4);
    EXPECT_THAT(NextFrameColors(), ElementsAre(Blue));
    RunFor(0.1);
    EXPECT_THAT(NextFrameColors(), ElementsAre());
}

} // namespace
