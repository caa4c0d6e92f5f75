#pragma once

#include <functional>
#include <vector>

#include "host/core/Math.h"

class SceneObject;
class Transform;

namespace TransformUtils {

/// Picks among an object's children; an empty one takes them all.
using ChildFilter = std::function<bool(const SceneObject&)>;

/// Puts it on its parent's origin, upright and unscaled.
void ResetTransform(Transform& transform);

/// At the end of the frame.
void DestroyAllChildren(const SceneObject& parent, const ChildFilter& predicate = {});

/// At once, the last child first.
void DestroyAllChildrenImmediate(const SceneObject& parent, const ChildFilter& predicate = {});

/// In the world, in the children's order.
std::vector<Vec2> GetChildrenPositions(const SceneObject& parent);

} // namespace TransformUtils
