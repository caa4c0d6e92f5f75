/*
 * Resets a transform, and destroys or measures the direct children of an object. The two ways of
 * destroying differ in when a child leaves the list being walked.
 */
#include "foundation/objects/TransformUtils.h"

#include "host/scene/SceneObject.h"

namespace TransformUtils {

void ResetTransform(Transform& transform) {
    transform.SetLocalPosition({0, 0});
    transform.SetLocalRotation(0);
    transform.SetLocalScale({1, 1});
}

void DestroyAllChildren(const SceneObject& parent, const ChildFilter& predicate) {
    // Walking the live list works because `Destroy` leaves the children in place until the frame
    // ends.
    for (SceneObject* const child : parent.children()) {
        if (!predicate || predicate(*child)) child->Destroy();
    }
}

void DestroyAllChildrenImmediate(const SceneObject& parent, const ChildFilter& predicate) {
    // Handles, because a dying child may take a sibling with it.
    const std::vector<Ref<SceneObject>> children(parent.children().rbegin(), parent.children().rend());
    for (const Ref<SceneObject>& child : children) {
        // A handle whose child has already gone tests false, and must do so before the predicate
        // dereferences it. An empty predicate would throw if called.
        if (child && (!predicate || predicate(*child))) child->DestroyImmediately();
    }
}

std::vector<Vec2> GetChildrenPositions(const SceneObject& parent) {
    std::vector<Vec2> positions;
    for (const SceneObject* const child : parent.children())
        positions.push_back(child->transform().position());
    return positions;
}

} // namespace TransformUtils
