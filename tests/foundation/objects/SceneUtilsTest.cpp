#include "foundation/RegisterTypes.h"
#include "foundation/objects/SceneUtils.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/ui/canvas/Canvas.h"
#include "support/HostTest.h"

using testing::ElementsAre;

namespace {

class SceneUtilsTest : public HostTest {
protected:
    SceneUtilsTest() : HostTest(RegisterFoundationTypes) {}

    template <class T>
    static std::vector<std::string> NamesOf(const std::vector<Ref<T>>& components) {
        std::vector<std::string> names;
        for (const Ref<T>& component : components) names.push_back(component->object().name());
        return names;
    }
};

TEST_F(SceneUtilsTest, ARootsCanvasComesBeforeOneFurtherDown) {
    struct Case {
        std::string_view objects, expected;
    };
    const Case cases[] = {
        {"[{name: A}, {name: B, children: [{name: Inner, components: {Canvas: {}}}]}, "
         "{name: C, components: {Canvas: {}}}]",
         "C"},
        // Below the roots, only a canvas on an active object counts.
        {"[{name: A, active: false, children: [{name: Hidden, components: {Canvas: {}}}]}, "
         "{name: B, children: [{name: Off, active: false, components: {Canvas: {}}}, "
         "{name: Shown, components: {Canvas: {}}}]}]",
         "Shown"},
        // A root counts whatever its state.
        {"[{name: A, active: false, components: {Canvas: {}}}, {name: B, components: {Canvas: {}}}]", "A"},
        {"[{name: A, children: [{name: Off, active: false, components: {Canvas: {}}}]}]", ""},
    };
    int scene = 0;
    for (const Case& c : cases) {
        LoadScene(fmt::format("Scene{}", ++scene), fmt::format("objects: {}", c.objects));
        const Ref<Canvas> canvas = SceneUtils::GetActiveSceneRootCanvas();
        EXPECT_EQ(canvas ? canvas->object().name() : "", c.expected) << c.objects;
    }
}

TEST_F(SceneUtilsTest, OnlyTheActiveSceneIsSearchedForItsCanvas) {
    Spawn("{name: Kept, components: {Canvas: {}}}")->KeepAcrossScenes();
    LoadScene("Bare", "objects: [{name: A}]");
    EXPECT_FALSE(SceneUtils::GetActiveSceneRootCanvas());
}

TEST_F(SceneUtilsTest, AllScenesAreSearchedSceneBySceneAndRootByRoot) {
    Spawn("{name: Kept, components: {SpriteRenderer: {}}}")->KeepAcrossScenes();
    LoadScene("Harbour", R"(
objects:
  - {name: A, components: {SpriteRenderer: {}}}
  - name: Off
    active: false
    components: {SpriteRenderer: {}}
    children: [{name: Under, components: {SpriteRenderer: {}}}]
  - {name: B, children: [{name: Deep, components: {SpriteRenderer: {}}}]}
)");
    EXPECT_THAT(NamesOf(SceneUtils::FindAllObjectOfTypeInAllActiveScenes<SpriteRenderer>()),
                ElementsAre("A", "Deep", "Kept"));
    EXPECT_THAT(NamesOf(SceneUtils::FindAllObjectOfTypeInAllActiveScenes<SpriteRenderer>(true)),
                ElementsAre("A", "Off", "Under", "Deep", "Kept"));
}

} // namespace
