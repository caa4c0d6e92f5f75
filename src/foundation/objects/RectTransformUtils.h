#pragma once

#include "host/core/Math.h"

class Canvas;
class RectTransform;

namespace RectTransformUtils {

/// Where its pivot is.
Vec2 GetAnchoredWorldPosition(const RectTransform& rectTransform);
Vec2 GetWorldCenterPosition(const RectTransform& rectTransform);

/// On a canvas with a camera, the anchored position that puts the pivot on that point. On an overlay, the
/// point in the rectangle's own space.
Vec2 WorldToAnchorPosition(const RectTransform& rectTransform, Vec2 worldPosition);

} // namespace RectTransformUtils

namespace CanvasExtensions {

/// Measured from the middle of the canvas, in its units.
Vec2 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition);

} // namespace CanvasExtensions
