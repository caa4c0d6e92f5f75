#include "host/RegisterTypes.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"

void RegisterHostTypes(TypeRegistry& types) {
    // Scenes
    types.Add<SceneObject, Component, Template, SceneAsset>();

    // Graphics

    // Text

    // UI

    // Animation

    // Audio

    // Assets
}
