#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/assets/AssetHandle.h"
#include "host/scene/World.h"

class Asset;
class SceneObject;

namespace Corvantine::AssetManagement {

/// Everything that the asset services and the bundle update ask of the asset library, so that a test can
/// stand between them.
class IAssetCatalogProxy {
public:
    virtual ~IAssetCatalogProxy() = default;

    virtual AssetHandle<Scene> LoadSceneAsync(const std::string& key, SceneLoadMode mode) = 0;
    virtual AssetHandle<Asset> LoadAssetAsync(const std::string& key, const std::type_info& type) = 0;
    virtual AssetHandle<SceneObject> InstantiateAsync(const std::string& key, Ref<SceneObject> parent,
                                                      bool instantiateInWorldSpace) = 0;
    virtual AssetHandle<> InitializeAsync() = 0;
    virtual void Release(const AssetHandle<>& handle) = 0;
    virtual AssetHandle<std::int64_t> GetDownloadSizeAsync(const std::string& key) = 0;
    virtual AssetHandle<> DownloadDependenciesAsync(const std::string& key) = 0;
    virtual AssetHandle<std::vector<std::string>> CheckForCatalogUpdates() = 0;
    virtual AssetHandle<> UpdateCatalogs(std::vector<std::string> ids) = 0;

    /// Initialises with the content server's folder of the version `current` ("/2.3/11/17/"), and then points
    /// the catalog's hash location at the folder `pending` instead, when there is one.
    virtual AssetHandle<> InitializeAsync(const std::string& current, const std::string& pending) = 0;

    /// Deletes the downloaded catalog. Throws `IOException`.
    virtual void ClearCatalogs() = 0;
};

} // namespace Corvantine::AssetManagement
