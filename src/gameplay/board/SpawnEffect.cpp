/*
 * Places the clone while it is still inactive, so the effect starts at its position.
 */
#include "gameplay/board/SpawnEffect.h"

Ref<SceneObject> SpawnEffect(const Ref<SceneObject>& prefab, Vec2 position) {
    if (!prefab) return {};
    const Ref<SceneObject> effect = prefab->CloneInactive();
    effect->transform().SetPosition(position);
    effect->SetActive(true);
    return effect;
}
