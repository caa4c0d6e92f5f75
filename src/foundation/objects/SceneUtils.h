#pragma once

#include "host/scene/World.h"

class Canvas;

namespace SceneUtils {

/// A canvas on a root object if there is one, or else the first on an active object below a root.
Ref<Canvas> GetActiveSceneRootCanvas();

template <class T>
std::vector<Ref<T>> FindAllObjectOfTypeInAllActiveScenes(bool includeInactive = false) {
    return World::Get().FindAll<T>(includeInactive ? Inactive::Include : Inactive::Skip);
}

} // namespace SceneUtils
