/*
 * Ties the destruction of an object to its components' life: one waits out its delay in a routine
 * begun at start, the other acts at creation.
 */
#include "foundation/objects/AutoDestroy.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"

void AutoDestroy::Describe(TypeBuilder<AutoDestroy>& type) {
    type.Field("delay", &AutoDestroy::delay);
}

void AutoDestroy::OnStart() {
    StartRoutine(DestroyAfterDelay());
}

Routine AutoDestroy::DestroyAfterDelay() {
    co_await Seconds(delay);
    object().Destroy();
}

void DestroyOnLoad::OnCreate() {
    object().Destroy();
}
