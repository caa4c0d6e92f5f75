/*
 * Takes a part of the screen in or out of use through a CanvasGroup on its own object and the
 * renderers found from there. Enable and Disable both ask IsWithin first, so a mask that doesn't
 * cover the layer leaves everything untouched.
 */
#include "shell/menus/UILayer.h"

#include "host/core/TypeBuilder.h"
#include "host/graphics/Renderer.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/CanvasGroup.h"

UILayerMask UILayerMask::GetMask(std::initializer_list<UILayerName> names) {
    UILayerMask mask;
    for (const UILayerName name : names) mask.value |= static_cast<int>(name);
    return mask;
}

UILayerMask UILayerMask::All() {
    using enum UILayerName;
    return GetMask({Left, Main, Right, Bottom, Top});
}

void UILayer::Describe(TypeBuilder<UILayer>& type) {
    type.Field("fadedAlpha", &UILayer::fadedAlpha).Field("layer", &UILayer::layer);
}

void UILayer::Enable(std::optional<UILayerMask> mask) {
    if (!IsWithin(mask)) return;
    if (const Ref<CanvasGroup> group = object().GetComponent<CanvasGroup>()) {
        group->alpha = 1;
        group->interactable = true;
    }
    SetRenderersEnabled(true);
}

void UILayer::Disable(std::optional<UILayerMask> mask) {
    if (!IsWithin(mask)) return;
    Ref<CanvasGroup> group = object().GetComponent<CanvasGroup>();
    // Only Disable adds a missing group; Enable does without, since a layer with no group has no
    // fading to undo.
    if (!group) group = object().AddComponent<CanvasGroup>();
    group->alpha = fadedAlpha;
    group->interactable = false;
    SetRenderersEnabled(false);
}

bool UILayer::IsWithin(std::optional<UILayerMask> mask) const {
    // No bit of the layer may fall outside the mask: Right (4) against Left and Main (3) leaves 4,
    // so it is refused. No mask admits any layer, but a mask of 0 admits none of the named ones.
    return !mask || (static_cast<int>(layer) & ~mask->value) == 0;
}

void UILayer::SetRenderersEnabled(bool enabled) {
    for (const Ref<Renderer>& renderer : object().GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(enabled);
}
