#pragma once

#include <memory>

#include "foundation/assets/AsyncOperationAction.h"
#include "host/core/AssetReference.h"
#include "host/scene/SceneObject.h"

class Image;
class Sprite;
class Template;

// Ways to use an `AssetReference`. None hands out services; ServiceLocatorExtensions.h has the one that does.
// Each throws `AssetLoadFailedException` when it has no result to give.

namespace AssetReferenceExtensions {

/// Waits for the template, which is released with the clone.
Ref<SceneObject> InstantiateReference(const AssetReference<Template>& reference, Ref<SceneObject> parent = {},
                                      bool instantiateInWorldSpace = false);
Task<Ref<SceneObject>> InstantiateReferenceAsync(AssetReference<Template> reference,
                                                 Ref<SceneObject> parent = {},
                                                 bool instantiateInWorldSpace = false);

/// Does not wait: the template's bundles must be at hand, as they are once the bundle update is over.
Ref<SceneObject> InstantiateSync(const AssetReference<Template>& reference, Ref<SceneObject> parent = {},
                                 bool instantiateInWorldSpace = false);

template <class TComponent>
Ref<TComponent> InstantiateSync(const AssetReference<Template>& reference, Ref<SceneObject> parent = {},
                                bool instantiateInWorldSpace = false) {
    return InstantiateSync(reference, parent, instantiateInWorldSpace)->template GetComponent<TComponent>();
}

Ref<Asset> LoadAssetSync(const std::string& path, const std::type_info& type);

/// Does not wait either, and keeps the asset for the rest of the run. Empty for a reference that names
/// nothing.
template <class T>
Ref<T> LoadAssetSync(const AssetReference<T>& reference) {
    return reference.isValid() ? LoadAssetSync(reference.path(), typeid(T)).template As<T>() : nullptr;
}

} // namespace AssetReferenceExtensions

namespace TransformExtensions {

/// Clones a template under `parent`, and releases it with the parent. A reference that names nothing gives an
/// empty handle. The first does not wait for the load, but requires it to end at once.
AssetHandle<SceneObject> InstantiateReference(SceneObject& parent, const AssetReference<Template>& reference);
AssetHandle<SceneObject> InstantiateReferenceAsync(SceneObject& parent,
                                                   const AssetReference<Template>& reference);

} // namespace TransformExtensions

namespace ImageExtensions {

/// Shows the sprite, which stays loaded until the image loads another or its object goes.
void LoadSprite(Image& image, const AssetReference<Sprite>& reference);

std::shared_ptr<Corvantine::AssetManagement::UI::AsyncOperationAction> AttachAsyncAction(
    Image& image, AssetHandle<> handle);

} // namespace ImageExtensions
