/*
 * Clones objects with a chosen placement under a parent, and applies layers or measures bounds
 * over an object and what lies below it. Both ways of cloning turn their flag into the same
 * placement rule.
 */
#include "foundation/objects/GameObjectUtils.h"

#include "host/graphics/Renderer.h"

namespace {

Keep KeepFor(bool worldPositionStays) {
    return worldPositionStays ? Keep::WorldPlacement : Keep::LocalPlacement;
}

} // namespace

Ref<SceneObject> GameObjectUtils::InstantiateGameObject(const SceneObject& original, Ref<SceneObject> parent,
                                                        bool worldPositionStays) {
    return original.Clone(parent, KeepFor(worldPositionStays));
}

Ref<SceneObject> GameObjectUtils::InstantiateGameObject(const SceneObject& original, Vec2 position,
                                                        std::optional<float> rotation,
                                                        Ref<SceneObject> parent, bool worldPositionStays) {
    // The clone stays inactive until it has its position, rotation and parent, so it does not
    // become active in the wrong place.
    const Ref<SceneObject> clone = original.CloneInactive();
    clone->transform().SetPosition(position);
    if (rotation) clone->transform().SetRotation(*rotation);
    clone->SetParent(parent, KeepFor(worldPositionStays));
    // An original that is switched off itself gives a clone that is switched off too.
    clone->SetActive(original.activeSelf());
    return clone;
}

void GameObjectExtensions::SetLayerRecursively(SceneObject& root, int layer) {
    root.Visit(Inactive::Include, [layer](SceneObject& object) { object.SetLayer(layer); });
}

Rect GameObjectExtensions::GetRenderersBounds(const SceneObject& object) {
    const std::vector<Ref<Renderer>> renderers = object.GetComponentsInChildren<Renderer>();
    if (renderers.empty()) return {};
    Rect bounds = renderers.front()->bounds();
    for (const Ref<Renderer>& renderer : renderers) bounds = bounds.Union(renderer->bounds());
    // Only the size is scaled, not the centre: a box from (0, 0) to (4, 2) at local scale (2, 2)
    // becomes one from (-2, -1) to (6, 3).
    return Rect::FromCenter(bounds.center(), bounds.size() * object.transform().localScale());
}
