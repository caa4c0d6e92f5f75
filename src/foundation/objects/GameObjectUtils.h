#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/objects/TransformUtils.h"
#include "host/scene/SceneObject.h"

/// Making and cloning objects. Unlike `ServiceLocatorExtensions`, nothing here hands out services.
namespace GameObjectUtils {

using TransformUtils::DestroyAllChildren;
using TransformUtils::DestroyAllChildrenImmediate;

/// A new object on its parent's origin.
template <class... Components>
Ref<SceneObject> CreateGameObject(std::string name, Ref<SceneObject> parent = {}) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    (object->AddComponent<Components>(), ...);
    return object;
}

Ref<SceneObject> InstantiateGameObject(const SceneObject& original, Ref<SceneObject> parent = {},
                                       bool worldPositionStays = false);

/// Places the clone first and parents it afterwards, so without `worldPositionStays` the placement is local.
/// Without a `rotation` it keeps the original's.
Ref<SceneObject> InstantiateGameObject(const SceneObject& original, Vec2 position,
                                       std::optional<float> rotation, Ref<SceneObject> parent,
                                       bool worldPositionStays);

/// Either of the above, giving the first `T` on the clone or else below it.
template <class T, class... Arguments>
Ref<T> InstantiateGameObject(const SceneObject& original, const Arguments&... arguments) {
    const Ref<SceneObject> clone = InstantiateGameObject(original, arguments...);
    return clone ? clone->GetComponentInChildren<T>() : nullptr;
}

/// The copy of `original` itself, also when its object has more than one component of its kind.
template <std::derived_from<Component> T>
Ref<T> InstantiateComponent(const T& original, Ref<SceneObject> parent = {},
                            bool worldPositionStays = false) {
    const Ref<SceneObject> clone = InstantiateGameObject(original.object(), parent, worldPositionStays);
    // A clone keeps its components in the original's order, so the copy is at the original's place among
    // those of its kind.
    const std::vector<Ref<T>> originals = original.object().template GetComponents<T>();
    const std::vector<Ref<T>> copies = clone->template GetComponents<T>();
    const auto place =
        static_cast<std::size_t>(std::ranges::find(originals, &original, &Ref<T>::get) - originals.begin());
    return place < copies.size() ? copies[place] : clone->template GetComponentInChildren<T>();
}

} // namespace GameObjectUtils

namespace GameObjectExtensions {

void SetLayerRecursively(SceneObject& root, int layer);

/// The box around the renderers on and below the object, scaled about its centre by the object's local
/// scale. Empty when there are none.
Rect GetRenderersBounds(const SceneObject& object);

/// Where a newly made object would be announced. Nothing in this game listens, so it does nothing.
inline void FireGameObjectCreatedEvent(const SceneObject&) {}

template <std::derived_from<Component> T>
Ref<T> GetOrAddComponent(SceneObject& object) {
    const Ref<T> existing = object.GetComponent<T>();
    return existing ? existing : object.AddComponent<T>();
}

} // namespace GameObjectExtensions
