#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/assets/IAssetCatalogProxy.h"
#include "shell/assets/IAssetService.h"

namespace Corvantine::AssetManagement {

/// Loads from the bundles of the catalog in force, by the keys that AssetKeys.h builds from names.
class CatalogAssetService final : public IAssetService {
public:
    CatalogAssetService();
    explicit CatalogAssetService(std::unique_ptr<IAssetCatalogProxy> proxy) : proxy_(std::move(proxy)) {}

    Ref<Asset> LoadAsset(const std::string& name, const std::type_info& type) override;
    std::shared_ptr<IAssetRequest> LoadAssetAsync(const std::string& name,
                                                  const std::type_info& type) override;
    void LoadScene(const std::string& name) override;
    std::shared_ptr<IAssetRequest> LoadSceneAsync(const std::string& name, SceneLoadMode mode) override;
    Ref<SceneObject> Instantiate(const std::string& name, Ref<SceneObject> parent,
                                 bool worldPositionStays) override;
    std::shared_ptr<IAssetRequest> InstantiateAsync(const std::string& name, Ref<SceneObject> parent,
                                                    bool worldPositionStays) override;
    void Destroy() override {}

private:
    std::unique_ptr<IAssetCatalogProxy> proxy_;

    /// What `LoadAsset` keeps loaded, by key: only the newest load of each, so that a restart, which loads
    /// the balance data again, holds no more than the first start.
    std::map<std::string, AssetHandle<>> keptLoads_;
};

} // namespace Corvantine::AssetManagement
