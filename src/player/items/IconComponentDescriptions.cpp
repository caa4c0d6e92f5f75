/*
 * Shows an item's icon in a scene, either by cloning a template under the parent or by putting a
 * sprite on the parent's own image. Both wait for the asset, so the caller gets a finished icon
 * and is held up until then. The returned object differs: a new child in the first case, the
 * parent itself in the second.
 */
#include "player/items/IconComponentDescriptions.h"

#include "host/assets/AssetLibrary.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Sprite.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/ui/canvas/Image.h"

void IconComponentDescription::Describe(TypeBuilder<IconComponentDescription>& type) {
    type.Base<ItemComponentDescription>();
}

void PrefabIconComponentDescription::Describe(TypeBuilder<PrefabIconComponentDescription>& type) {
    type.Base<IconComponentDescription>().Field("prefabAssetReference",
                                                &PrefabIconComponentDescription::prefabAssetReference);
}

Ref<SceneObject> PrefabIconComponentDescription::CreateIcon(SceneObject& parent) const {
    const Ref<SceneObject> icon =
        AssetLibrary::Get().Instantiate(prefabAssetReference.path(), &parent).WaitForCompletion();
    // Inactive objects are included, since they would otherwise keep the template's layer and show
    // up on it once switched on.
    icon->Visit(Inactive::Include, [&](SceneObject& object) { object.SetLayer(parent.layer()); });
    return icon;
}

void SpriteIconComponentDescription::Describe(TypeBuilder<SpriteIconComponentDescription>& type) {
    type.Base<IconComponentDescription>().Field("spriteReference",
                                                &SpriteIconComponentDescription::spriteReference);
}

Ref<Image> SpriteIconComponentDescription::CreateImage(SceneObject& parent) {
    // An image that is already there keeps its own fit; only an added one is set to Contain.
    if (Ref<Image> image = parent.GetComponent<Image>()) return image;
    Ref<Image> image = parent.AddComponent<Image>();
    image->fit = ImageFit::Contain;
    return image;
}

Ref<SceneObject> SpriteIconComponentDescription::CreateIcon(SceneObject& parent) const {
    const AssetHandle<Sprite> load = AssetLibrary::Get().Load(spriteReference);
    CreateImage(parent)->SetSprite(load.WaitForCompletion());
    load.Release();
    return &parent;
}
