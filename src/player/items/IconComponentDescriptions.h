#pragma once

#include "host/core/AssetReference.h"
#include "host/core/Ref.h"
#include "player/items/ItemComponent.h"

class Image;
class SceneObject;
class Sprite;
class Template;

/// A way to show an item.
struct IconComponentDescription : ItemComponentDescription {
    static void Describe(TypeBuilder<IconComponentDescription>& type);

    /// Waits for the icon's asset to load.
    virtual Ref<SceneObject> CreateIcon(SceneObject& parent) const = 0;
};

/// The icon is a clone of a template, under the parent and on its layer.
struct PrefabIconComponentDescription final : IconComponentDescription {
    static void Describe(TypeBuilder<PrefabIconComponentDescription>& type);

    Ref<SceneObject> CreateIcon(SceneObject& parent) const override;

    AssetReference<Template> prefabAssetReference;
};

/// The icon is the parent itself, showing a sprite.
struct SpriteIconComponentDescription final : IconComponentDescription {
    static void Describe(TypeBuilder<SpriteIconComponentDescription>& type);

    /// The parent's image, added if it has none.
    static Ref<Image> CreateImage(SceneObject& parent);

    Ref<SceneObject> CreateIcon(SceneObject& parent) const override;

    AssetReference<Sprite> spriteReference;
};
