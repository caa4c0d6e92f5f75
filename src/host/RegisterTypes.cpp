#include "host/RegisterTypes.h"

#include "host/core/TypeBuilder.h"
#include "host/graphics/Camera.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/graphics/text/WorldText.h"
#include "host/scene/Template.h"

void RegisterHostTypes(TypeRegistry& types) {
    // Scenes
    types.Add<SceneObject, Component, Template, SceneAsset>();

    // Graphics
    types.Add<Sprite, Camera, SpriteRenderer>();

    // Text
    types.Add<WorldText>();

    // UI

    // Animation

    // Audio

    // Assets
}
