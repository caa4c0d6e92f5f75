#include "foundation/RegisterTypes.h"
#include "foundation/objects/GameObjectUtils.h"
#include "host/graphics/Sprite.h"
#include "host/graphics/SpriteRenderer.h"
#include "support/HostTest.h"
#include "support/Probe.h"

using testing::ElementsAre;

namespace {

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << fmt::format("which spans {}, {}, {}, {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return glm::distance(arg.min, Vec2(left, bottom)) + glm::distance(arg.max, Vec2(right, top)) < 0.001f;
}

MATCHER_P(IsAt, expected, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, expected) < 0.001f;
}

/// "Square" is a sprite one unit across.
class GameObjectUtilsTest : public HostTest {
protected:
    GameObjectUtilsTest() : HostTest(RegisterFoundationTypes) {
        auto sprite =
            std::make_unique<Sprite>(Texture::FromBitmap(Bitmap({10, 10}, Pixel{255, 255, 255, 255})));
        sprite->pixelsPerUnit = 10;
        content.Add("Square", std::move(sprite));
    }

    // The probes that are left write down their end as the host goes, which must be before `destroyed` goes.
    ~GameObjectUtilsTest() override { StopHost(); }

    /// A parent with four children, each of which writes down its name as it is destroyed.
    Ref<SceneObject> SpawnFamily() {
        const Ref<SceneObject> parent = Spawn("children: [{name: A}, {name: B}, {name: C}, {name: D}]");
        for (SceneObject* const child : parent->children()) {
            child->AddComponent<Probe>([this](Probe& probe, std::string_view step) {
                if (step == "Destroy") destroyed.push_back(probe.object().name());
            });
        }
        return parent;
    }

    std::vector<std::string> destroyed;
};

TEST_F(GameObjectUtilsTest, RenderersBoundsGrowFromTheFirstRendererAndScaleByTheObject) {
    struct Case {
        std::string_view yaml;
        Rect expected;
    };
    const Case cases[] = {
        {"children: [{name: Empty}]", Rect{}},
        // Far from the origin, so that a box grown from zero would take the origin in.
        {"children: [{name: Lamp, position: [5, 3], components: {SpriteRenderer: {sprite: Square}}}]",
         Rect{{4.5f, 2.5f}, {5.5f, 3.5f}}},
        {R"(
components: {SpriteRenderer: {sprite: Square}}
position: [-4, 0]
children:
  - {name: Lamp, position: [6, 3], components: {SpriteRenderer: {sprite: Square}}}
  - {name: Off, position: [3, -2], active: false, children: [{name: Lamp, components: {SpriteRenderer: {sprite: Square}}}]})",
         Rect{{-4.5f, -0.5f}, {2.5f, 3.5f}}},
        // The renderers are 2 by 1 in the world already, and the object's own scale widens the box about its
        // centre once more.
        {R"(
scale: [2, 1]
children: [{name: Lamp, position: [2, 0], components: {SpriteRenderer: {sprite: Square}}}])",
         Rect{{2, -0.5f}, {6, 0.5f}}},
    };
    for (const Case& c : cases) {
        const Ref<SceneObject> object = Spawn(c.yaml);
        const Rect bounds = GameObjectExtensions::GetRenderersBounds(*object);
        EXPECT_THAT(bounds, Spans(c.expected.min.x, c.expected.min.y, c.expected.max.x, c.expected.max.y))
            << c.yaml;
        object->DestroyImmediately();
    }
}

TEST_F(GameObjectUtilsTest, APlacedCloneIsParentedAfterwardsAndKeepsTheOriginalsState) {
    const Ref<SceneObject> parent = Spawn("{position: [10, 0], scale: [2, 2]}");
    const Ref<SceneObject> original = Spawn(R"(
position: [7, 1]
rotation: 30
active: false
children: [{name: Face, components: {SpriteRenderer: {sprite: Square}}}])");

    const Ref<SceneObject> local =
        GameObjectUtils::InstantiateGameObject(*original, {3, 4}, {}, parent, false);
    EXPECT_EQ(local->parent(), parent.get());
    EXPECT_EQ(local->transform().localPosition(), Vec2(3, 4));
    EXPECT_EQ(local->transform().localRotation(), 30);
    EXPECT_FALSE(local->activeSelf());

    original->SetActive(true);
    const Ref<SceneObject> world =
        GameObjectUtils::InstantiateGameObject(*original, {3, 4}, 90.0f, parent, true);
    EXPECT_THAT(world->transform().position(), IsAt(Vec2(3, 4)));
    EXPECT_FLOAT_EQ(world->transform().rotation(), 90);
    EXPECT_TRUE(world->activeSelf());

    EXPECT_THAT(GameObjectUtils::InstantiateGameObject(*original, parent, true)->transform().position(),
                IsAt(Vec2(7, 1)));
    EXPECT_THAT(GameObjectUtils::InstantiateGameObject(*original, parent, false)->transform().position(),
                IsAt(Vec2(24, 2)));

    // The typed form looks below the clone when the clone itself has none.
    const Ref<SpriteRenderer> face = GameObjectUtils::InstantiateGameObject<SpriteRenderer>(
        *original, Vec2(0, 0), std::nullopt, parent, false);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->object().name(), "Face");
    EXPECT_EQ(face->object().parent()->parent(), parent.get());
}

// Two of a kind on one object, so that the first of them is not simply taken for the one asked for.
TEST_F(GameObjectUtilsTest, ACloneOfAComponentIsTheCopyOfThatComponent) {
    const Ref<SceneObject> original = Spawn(R"(
components:
  SpriteRenderer: {sprite: Square, color: "#FF0000"}
  SpriteRenderer#2: {sprite: Square, color: "#0000FF"}
)");
    const std::vector<Ref<SpriteRenderer>> renderers = original->GetComponents<SpriteRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    const Ref<SceneObject> parent = Spawn("{name: Parent}");
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        const Ref<SpriteRenderer> copy = GameObjectUtils::InstantiateComponent(*renderer, parent);
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, renderer);
        EXPECT_EQ(copy->object().parent(), parent.get());
        EXPECT_EQ(copy->color(), renderer->color());
    }
}

TEST_F(GameObjectUtilsTest, ChildrenGoAtTheEndOfTheFrameOrAtOnceLastFirst) {
    const auto notB = [](const SceneObject& child) { return child.name() != "B"; };

    const Ref<SceneObject> later = SpawnFamily();
    GameObjectUtils::DestroyAllChildren(*later, notB);
    EXPECT_EQ(later->children().size(), 4u);
    EXPECT_TRUE(destroyed.empty());
    RunFrames();
    EXPECT_THAT(destroyed, ElementsAre("A", "C", "D"));
    ASSERT_EQ(later->children().size(), 1u);
    EXPECT_EQ(later->children().front()->name(), "B");

    destroyed.clear();
    const Ref<SceneObject> now = SpawnFamily();
    TransformUtils::DestroyAllChildrenImmediate(*now, notB);
    EXPECT_THAT(destroyed, ElementsAre("D", "C", "A"));
    EXPECT_EQ(now->children().size(), 1u);

    GameObjectUtils::DestroyAllChildrenImmediate(*now);
    EXPECT_TRUE(now->children().empty());
}

TEST_F(GameObjectUtilsTest, TheLayerReachesInactiveDescendants) {
    const Ref<SceneObject> root = Spawn("children: [{name: Off, active: false, children: [{name: Deep}]}]");
    GameObjectExtensions::SetLayerRecursively(*root, 7);
    EXPECT_EQ(root->layer(), 7);
    EXPECT_EQ(root->Find("Off/Deep")->layer(), 7);
}

TEST_F(GameObjectUtilsTest, ANewObjectSitsOnItsParentsOriginWithItsComponents) {
    const Ref<SceneObject> parent = Spawn("{position: [5, 5], rotation: 45, scale: [3, 3]}");
    const Ref<SceneObject> object = GameObjectUtils::CreateGameObject<SpriteRenderer, Probe>("Made", parent);
    EXPECT_EQ(object->parent(), parent.get());
    EXPECT_EQ(object->transform().position(), Vec2(5, 5));
    EXPECT_TRUE(object->GetComponent<SpriteRenderer>());
    EXPECT_TRUE(object->GetComponent<Probe>());

    const Ref<Probe> probe = object->GetComponent<Probe>();
    EXPECT_EQ(GameObjectExtensions::GetOrAddComponent<Probe>(*object), probe);
    EXPECT_EQ(object->GetComponents<Probe>().size(), 1u);

    object->transform().SetLocalPosition({1, 2});
    object->transform().SetLocalScale({4, 4});
    TransformUtils::ResetTransform(object->transform());
    EXPECT_EQ(object->transform().position(), Vec2(5, 5));
    EXPECT_EQ(object->transform().localScale(), Vec2(1, 1));
}

TEST_F(GameObjectUtilsTest, ChildrenPositionsAreInTheWorldInChildOrder) {
    const Ref<SceneObject> parent = Spawn(
        "{position: [10, 0], scale: [2, 1], children: [{name: A, position: [1, 1]}, {name: B, position: [-3, "
        "0]}]}");
    EXPECT_THAT(TransformUtils::GetChildrenPositions(*parent), ElementsAre(Vec2(12, 1), Vec2(4, 0)));
}

} // namespace
