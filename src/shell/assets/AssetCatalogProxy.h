/*
 * Implements the catalog interface over the shared asset library, so that code written against the
 * interface does not touch the library directly. Its one piece of state is the server address,
 * which the two-argument InitializeAsync reads.
 */
#pragma once

#include "shell/assets/IAssetCatalogProxy.h"

namespace Corvantine::AssetManagement {

/// The asset library itself.
class AssetCatalogProxy final : public IAssetCatalogProxy {
public:
    /// With no content server address ("https://example.org/content"), only the shipped catalog is ever used.
    explicit AssetCatalogProxy(std::string serverAddress = {}) : serverAddress_(std::move(serverAddress)) {}

    AssetHandle<Scene> LoadSceneAsync(const std::string& key, SceneLoadMode mode) override;
    AssetHandle<Asset> LoadAssetAsync(const std::string& key, const std::type_info& type) override;
    AssetHandle<SceneObject> InstantiateAsync(const std::string& key, Ref<SceneObject> parent,
                                              bool instantiateInWorldSpace) override;
    AssetHandle<> InitializeAsync() override;
    void Release(const AssetHandle<>& handle) override;
    AssetHandle<std::int64_t> GetDownloadSizeAsync(const std::string& key) override;
    AssetHandle<> DownloadDependenciesAsync(const std::string& key) override;
    AssetHandle<std::vector<std::string>> CheckForCatalogUpdates() override;
    AssetHandle<> UpdateCatalogs(std::vector<std::string> ids) override;
    // Blocks until the library has started when both versions are given. With either one empty it
    // returns at once, and the caller has to wait on the handle.
    AssetHandle<> InitializeAsync(const std::string& current, const std::string& pending) override;
    void ClearCatalogs() override;

private:
    // Set once by the constructor. While it is empty, no server is named to the catalogs.
    std::string serverAddress_;
};

} // namespace Corvantine::AssetManagement
