/*
 * Checks that a UILayer dims and blocks its object, sprites included, only when the mask it is
 * given contains its own layer. The one test spawns a layer named Right and passes masks with and
 * without it to Disable and then Enable.
 */
#include "host/graphics/SpriteRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/CanvasGroup.h"
#include "shell/RegisterTypes.h"
#include "shell/menus/UILayer.h"
#include "support/HostTest.h"

namespace {

class UILayerTest : public HostTest {
protected:
    UILayerTest() : HostTest(RegisterShellTypes) {}
};

TEST_F(UILayerTest, AUILayerFadesOnlyWhenItLiesWithinTheMask) {
    const Ref<SceneObject> layer = Spawn(R"(
components: {RectTransform: {size: 200}, UILayer: {layer: Right}}
children: [{name: Sparkle, components: {SpriteRenderer: {}}}]
)");
    UILayer& ui = *layer->GetComponent<UILayer>();
    using enum UILayerName;

    // Right is not in the mask, so the layer is left alone; even the CanvasGroup, which is added
    // when first needed, stays absent.
    ui.Disable(UILayerMask::GetMask({Left, Main}));
    EXPECT_FALSE(layer->GetComponent<CanvasGroup>());

    ui.Disable();
    ASSERT_TRUE(layer->GetComponent<CanvasGroup>());
    EXPECT_EQ(layer->GetComponent<CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(layer->GetComponent<CanvasGroup>()->interactable);
    EXPECT_FALSE(layer->Find("Sparkle")->GetComponent<SpriteRenderer>()->enabled());

    ui.Enable(UILayerMask::GetMask({Left, Main}));
    EXPECT_EQ(layer->GetComponent<CanvasGroup>()->alpha, 0.5f);
    // The mask may name other layers too; it is enough that Right is among them.
    ui.Enable(UILayerMask::GetMask({Right, Top}));
    EXPECT_EQ(layer->GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_TRUE(layer->GetComponent<CanvasGroup>()->interactable);
    EXPECT_TRUE(layer->Find("Sparkle")->GetComponent<SpriteRenderer>()->enabled());
}

} // namespace
