/*
 * Turns names into catalog keys and passes each load to the proxy, in a waiting form and an
 * asynchronous one. The waiting calls share one helper that blocks until the handle completes and
 * throws when it has no result. The asynchronous calls return at once with a request round the
 * handle, and record nothing here. Of the handles, only those of `LoadAsset` are stored in the
 * service; `Instantiate` hands its own to the clone.
 */
#include "shell/assets/CatalogAssetService.h"

#include "foundation/assets/AssetExceptions.h"
#include "foundation/assets/AsyncOperationActionBehaviour.h"
#include "host/scene/Template.h"
#include "shell/assets/AssetCatalogProxy.h"
#include "shell/assets/AssetKeys.h"
#include "shell/assets/CatalogAssetRequest.h"

namespace Corvantine::AssetManagement {
namespace {

/// A failed handle holds nothing worth keeping.
template <class T>
Ref<T> RequireResult(const AssetHandle<T>& handle, const std::string& name) {
    handle.WaitForCompletion();
    if (const Ref<T> result = handle.result()) return result;
    // The handle is given up here because the throw leaves the caller with nothing to release. The
    // exception carries the plain name that was asked for, not the key built from it.
    if (handle.isValid()) handle.Release();
    throw AssetNotFoundException(name, handle.failure());
}

} // namespace

CatalogAssetService::CatalogAssetService() : proxy_(std::make_unique<AssetCatalogProxy>()) {}

Ref<Asset> CatalogAssetService::LoadAsset(const std::string& name, const std::type_info& type) {
    std::string key = AssetKeyOf(name, type);
    const auto handle = proxy_->LoadAssetAsync(key, type);
    const Ref<Asset> asset = RequireResult(handle, name);

    // The newer handle holds the same asset when the catalog has not changed since, or else the newer one.
    AssetHandle<>& kept = keptLoads_[std::move(key)];
    // The first load of a key finds a new, invalid handle here and has nothing to release. On a
    // repeat, the new load has already completed, so an unchanged asset is held throughout the
    // swap. A failed reload throws earlier and leaves the old handle in place.
    if (kept.isValid()) kept.Release();
    kept = handle;
    return asset;
}

std::shared_ptr<IAssetRequest> CatalogAssetService::LoadAssetAsync(const std::string& name,
                                                                   const std::type_info& type) {
    return CatalogAssetRequest::Create(proxy_->LoadAssetAsync(AssetKeyOf(name, type), type));
}

void CatalogAssetService::LoadScene(const std::string& name) {
    RequireResult(proxy_->LoadSceneAsync(SceneKeyOf(name), SceneLoadMode::Single), name);
}

std::shared_ptr<IAssetRequest> CatalogAssetService::LoadSceneAsync(const std::string& name,
                                                                   SceneLoadMode mode) {
    return CatalogAssetRequest::Create(proxy_->LoadSceneAsync(SceneKeyOf(name), mode));
}

Ref<SceneObject> CatalogAssetService::Instantiate(const std::string& name, Ref<SceneObject> parent,
                                                  bool worldPositionStays) {
    const auto handle =
        proxy_->InstantiateAsync(AssetKeyOf(name, typeid(Template)), parent, worldPositionStays);
    const Ref<SceneObject> clone = RequireResult(handle, name);
    // Reached only with a clone in hand, since a failed handle was already released by the helper.
    UI::AttachAsyncAction(*clone, handle);
    return clone;
}

std::shared_ptr<IAssetRequest> CatalogAssetService::InstantiateAsync(const std::string& name,
                                                                     Ref<SceneObject> parent,
                                                                     bool worldPositionStays) {
    return CatalogAssetRequest::Create(
        proxy_->InstantiateAsync(AssetKeyOf(name, typeid(Template)), parent, worldPositionStays));
}

} // namespace Corvantine::AssetManagement
