#pragma once

#include <memory>

#include "foundation/assets/IAssetManager.h"
#include "shell/assets/IAssetBundleService.h"
#include "shell/assets/IAssetService.h"

namespace Corvantine::AssetManagement {

/// The game's asset manager: loads go to the asset service, and the bundle update to the bundle service.
/// It lives for the whole run, across restarts.
class AssetManager final : public IAssetManager, public Tracked {
public:
    AssetManager(std::unique_ptr<IAssetService> assetService,
                 std::unique_ptr<IAssetBundleService> bundleService);
    ~AssetManager() override { Dispose(); }

    bool canUpdateAssetBundles() const override { return bundleService_->canUpdateAssetBundles(); }
    int loadedVersion() const override { return bundleService_->loadedVersion(); }
    void SetLatestVersion(int version) override { bundleService_->SetLatestVersion(version); }
    bool isReady() const override { return bundleService_->isAssetBundlesLoaded(); }
    float downloadProgress() const override { return bundleService_->downloadProgress(); }

    Routine ForceUpdateAssetBundles() override { return bundleService_->ForceUpdateAssetBundles(); }
    Routine LoadOrUpdateAssetBundles() override { return bundleService_->TryUpdateAssetBundles(); }

    void LoadScene(const std::string& name) override { assetService_->LoadScene(name); }
    std::shared_ptr<IAssetRequest> LoadSceneAsync(const std::string& name,
                                                  SceneLoadMode mode = SceneLoadMode::Single) override {
        return assetService_->LoadSceneAsync(name, mode);
    }

    using IAssetManager::InstantiateObject;
    Ref<SceneObject> InstantiateObject(const std::string& name, Ref<SceneObject> parent = {},
                                       bool worldPositionStays = false) override {
        return assetService_->Instantiate(name, parent, worldPositionStays);
    }
    AssetRequestOf<SceneObject> InstantiateAsync(const std::string& name, Ref<SceneObject> parent = {},
                                                 bool worldPositionStays = false) override {
        return AssetRequestOf<SceneObject>(assetService_->InstantiateAsync(name, parent, worldPositionStays));
    }

    /// Has both services let go of what they hold. The destructor calls it.
    void Dispose();

private:
    Ref<Asset> LoadAssetOfType(const std::string& path, const std::type_info& type) override {
        return assetService_->LoadAsset(path, type);
    }
    std::shared_ptr<IAssetRequest> LoadAssetOfTypeAsync(const std::string& name,
                                                        const std::type_info& type) override {
        return assetService_->LoadAssetAsync(name, type);
    }

    std::unique_ptr<IAssetService> assetService_;
    std::unique_ptr<IAssetBundleService> bundleService_;
    bool isDisposed_ = false;
};

/// The manager that the game uses: over the catalogs, with the balance version of the built-in
/// "BalanceVersion". Bundles come through the asset-pack provider.
std::unique_ptr<AssetManager> CreateCatalogAssetManager();

} // namespace Corvantine::AssetManagement
