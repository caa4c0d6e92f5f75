#pragma once

#include <stdexcept>
#include <string>

#include "foundation/assets/IAssetManager.h"

/// An asset manager with no bundles to update, always ready, and nothing else to offer: any other call fails
/// the test that makes it. A fake derives from it and overrides what its test needs.
class StubAssetManager : public Tracked, public Corvantine::AssetManagement::IAssetManager {
public:
    bool canUpdateAssetBundles() const override { return false; }
    int loadedVersion() const override { return 0; }
    void SetLatestVersion(int) override { Unused(); }
    bool isReady() const override { return true; }
    float downloadProgress() const override { return 1; }
    Routine ForceUpdateAssetBundles() override { Unused(); }
    Routine LoadOrUpdateAssetBundles() override { Unused(); }
    void LoadScene(const std::string&) override { Unused(); }
    std::shared_ptr<Corvantine::AssetManagement::IAssetRequest> LoadSceneAsync(const std::string&,
                                                                               SceneLoadMode) override {
        Unused();
    }
    Ref<SceneObject> InstantiateObject(const std::string&, Ref<SceneObject>, bool) override { Unused(); }
    Corvantine::AssetManagement::AssetRequestOf<SceneObject> InstantiateAsync(const std::string&,
                                                                              Ref<SceneObject>,
                                                                              bool) override {
        Unused();
    }

protected:
    [[noreturn]] static void Unused() {
        throw std::logic_error("The test's asset manager does not offer this.");
    }

    Ref<Asset> LoadAssetOfType(const std::string&, const std::type_info&) override { Unused(); }
    std::shared_ptr<Corvantine::AssetManagement::IAssetRequest> LoadAssetOfTypeAsync(
        const std::string&, const std::type_info&) override {
        Unused();
    }
};
