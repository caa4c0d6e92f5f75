#pragma once

#include <map>
#include <string>

#include "host/assets/AssetHandle.h"
#include "shell/assets/IAssetService.h"

namespace Corvantine::AssetManagement {

/// Loads what is built into the game, by its plain path ("BalanceVersion"), and built-in scenes by their
/// name. It needs no catalog and no bundle. The game itself loads through `CatalogAssetService`.
class ResourcesAssetService final : public IAssetService {
public:
    /// Empty when there is no such asset, or when it is not a `type`. It stays for the rest of the run.
    Ref<Asset> LoadAsset(const std::string& name, const std::type_info& type) override;

    /// The request's asset is empty when there is no such asset, or when it is not a `type`.
    std::shared_ptr<IAssetRequest> LoadAssetAsync(const std::string& name,
                                                  const std::type_info& type) override;

    /// Throws `AssetNotFoundException` when there is no such scene.
    void LoadScene(const std::string& name) override;
    std::shared_ptr<IAssetRequest> LoadSceneAsync(const std::string& name, SceneLoadMode mode) override;

    /// The clone keeps its template loaded. Throws `AssetNotFoundException` when there is no such template.
    Ref<SceneObject> Instantiate(const std::string& name, Ref<SceneObject> parent,
                                 bool worldPositionStays) override;

    /// A request of the template itself, which is cloned under `parent` once it has loaded: not when the
    /// request was cancelled first, nor when `parent` has gone by then.
    std::shared_ptr<IAssetRequest> InstantiateAsync(const std::string& name, Ref<SceneObject> parent,
                                                    bool worldPositionStays) override;

    void Destroy() override {}

private:
    /// What `LoadAsset` keeps loaded, by name: only the newest load of each.
    std::map<std::string, AssetHandle<>> keptLoads_;
};

} // namespace Corvantine::AssetManagement
