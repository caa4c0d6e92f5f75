#pragma once

#include "host/scene/SceneObject.h"

/// A clone of the template at that place in the world; nothing when there is no template. An effect destroys
/// itself when it is over.
Ref<SceneObject> SpawnEffect(const Ref<SceneObject>& prefab, Vec2 position);

template <std::derived_from<Component> T>
Ref<T> SpawnEffect(const Ref<T>& prefab, Vec2 position) {
    if (!prefab) return {};
    return SpawnEffect(Ref(&prefab->object()), position)->template GetComponent<T>();
}
