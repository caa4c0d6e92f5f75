#include "host/ui/canvas/CanvasGroup.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksHits", &CanvasGroup::blocksHits);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
    return !object.parent() || AllowsInteraction(*object.parent());
}
