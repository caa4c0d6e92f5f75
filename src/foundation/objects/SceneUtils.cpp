/*
 * Looks for a canvas in two passes, so that one on a root wins over one nested deeper.
 */
#include "foundation/objects/SceneUtils.h"

#include "host/ui/canvas/Canvas.h"

Ref<Canvas> SceneUtils::GetActiveSceneRootCanvas() {
    const Scene& scene = World::Get().activeScene();
    for (const SceneObject* const root : scene.roots()) {
        if (const Ref<Canvas> canvas = root->GetComponent<Canvas>()) return canvas;
    }
    return scene.Find<Canvas>();
}
