/*
 * Converts points between the world, a rectangle's own space and a canvas.
 */
#include "foundation/objects/RectTransformUtils.h"

#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"

Vec2 RectTransformUtils::GetAnchoredWorldPosition(const RectTransform& rectTransform) {
    return rectTransform.transform().position();
}

Vec2 RectTransformUtils::GetWorldCenterPosition(const RectTransform& rectTransform) {
    return rectTransform.transform().TransformPoint(rectTransform.rect().center());
}

Vec2 RectTransformUtils::WorldToAnchorPosition(const RectTransform& rectTransform, Vec2 worldPosition) {
    const Vec2 local = rectTransform.transform().InverseTransformPoint(worldPosition);
    const Ref<Canvas> canvas = Canvas::RootOf(rectTransform.object());
    // The local point is the offset from the pivot, so anchored (10, 0) and local (5, 5) give (15,
    // 5).
    return canvas && canvas->shownThrough() ? rectTransform.anchoredPosition() + local : local;
}

Vec2 CanvasExtensions::ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition) {
    // The viewport's middle is 0.5, so (1, 0.5) on a canvas of 800 by 600 gives (400, 0).
    return (viewportPosition - 0.5f) * canvas.rectTransform().size();
}
