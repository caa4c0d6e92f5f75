/*
 * Loads or clones what an asset reference points to and, except in LoadAssetSync, ties the
 * library's handle to a scene object through AttachAsyncAction. Clones made by
 * AssetReferenceExtensions are tied to themselves, those made by TransformExtensions to their
 * parent, and sprites to the image's object. Where a result is needed at once, RequireResult
 * releases a handle that has none and throws.
 */
#include "foundation/assets/AssetReferenceExtensions.h"

#include "foundation/assets/AssetExceptions.h"
#include "foundation/assets/AsyncOperationActionBehaviour.h"
#include "host/assets/AssetLibrary.h"
#include "host/graphics/Sprite.h"
#include "host/ui/canvas/Image.h"

using Corvantine::AssetManagement::AssetLoadFailedException;
using namespace Corvantine::AssetManagement::UI;

namespace {

AssetHandle<SceneObject> StartCloning(const AssetReference<Template>& reference, Ref<SceneObject> parent,
                                      bool inWorldSpace) {
    return AssetLibrary::Get().Instantiate(reference.path(), parent,
                                           inWorldSpace ? Keep::WorldPlacement : Keep::LocalPlacement);
}

/// A handle without a result is given up.
template <class T>
Ref<T> RequireResult(const AssetHandle<T>& handle, const std::string& path) {
    // Takes the handle as it stands, without waiting, so any wait has to come before this call.
    if (const Ref<T> result = handle.result()) return result;
    handle.Release();
    throw AssetLoadFailedException(path, handle.failure());
}

Ref<SceneObject> BindToClone(const AssetHandle<SceneObject>& handle, const std::string& path) {
    const Ref<SceneObject> clone = RequireResult(handle, path);
    AttachAsyncAction(*clone, handle);
    return clone;
}

} // namespace

namespace AssetReferenceExtensions {

Ref<SceneObject> InstantiateReference(const AssetReference<Template>& reference, Ref<SceneObject> parent,
                                      bool instantiateInWorldSpace) {
    const auto handle = StartCloning(reference, parent, instantiateInWorldSpace);
    // Blocks until the clone is there, as BindToClone does not wait.
    handle.WaitForCompletion();
    return BindToClone(handle, reference.path());
}

// The reference is taken by value, since its path is read again after the wait, when the caller's
// own may be gone.
Task<Ref<SceneObject>> InstantiateReferenceAsync(AssetReference<Template> reference, Ref<SceneObject> parent,
                                                 bool instantiateInWorldSpace) {
    const auto handle = StartCloning(reference, parent, instantiateInWorldSpace);
    co_await handle;
    co_return BindToClone(handle, reference.path());
}

Ref<SceneObject> InstantiateSync(const AssetReference<Template>& reference, Ref<SceneObject> parent,
                                 bool instantiateInWorldSpace) {
    // Neither blocks nor suspends: the handle must have its result as soon as Instantiate returns,
    // or this throws.
    return BindToClone(StartCloning(reference, parent, instantiateInWorldSpace), reference.path());
}

Ref<Asset> LoadAssetSync(const std::string& path, const std::type_info& type) {
    return RequireResult(AssetLibrary::Get().Load(path, type), path);
}

} // namespace AssetReferenceExtensions

namespace TransformExtensions {

AssetHandle<SceneObject> InstantiateReference(SceneObject& parent,
                                              const AssetReference<Template>& reference) {
    const auto handle = InstantiateReferenceAsync(parent, reference);
    // Called for its throw alone. An invalid reference skips it, so the caller gets the empty
    // handle back instead of an exception.
    if (reference.isValid()) RequireResult(handle, reference.path());
    return handle;
}

AssetHandle<SceneObject> InstantiateReferenceAsync(SceneObject& parent,
                                                   const AssetReference<Template>& reference) {
    if (!reference.isValid()) return {};
    const auto handle = StartCloning(reference, &parent, false);
    // Tied to the parent, because the clone may not exist yet at this point.
    AttachAsyncAction(parent, handle);
    return handle;
}

} // namespace TransformExtensions

namespace ImageExtensions {

void LoadSprite(Image& image, const AssetReference<Sprite>& reference) {
    const AssetHandle<Sprite> handle = AssetLibrary::Get().Load(reference);
    AttachAsyncAction(image, handle);
    // Without a result this throws before SetSprite is reached, so the image keeps the sprite that
    // it had.
    image.SetSprite(RequireResult(handle, reference.path()));
}

std::shared_ptr<AsyncOperationAction> AttachAsyncAction(Image& image, AssetHandle<> handle) {
    return image.object().AddComponent<AsyncOperationActionImageBehaviour>()->Initialize(&image,
                                                                                         std::move(handle));
}

} // namespace ImageExtensions
