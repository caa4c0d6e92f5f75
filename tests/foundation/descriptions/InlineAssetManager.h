#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "foundation/assets/AssetExceptions.h"
#include "foundation/assets/IAssetManager.h"
#include "support/InlineContent.h"

/// The asset manager as the foundation sees it: assets by path, from content written in the test, and a
/// missing one is `AssetNotFoundException`. It counts the loads, so that a test can tell a cached asset from
/// a reloaded one. Bundles and scenes are the shell's business and are not offered.
class InlineAssetManager final : public Tracked, public Corvantine::AssetManagement::IAssetManager {
public:
    explicit InlineAssetManager(InlineContent& content) : content_(content) {}

    void Add(const std::string& path, std::string_view yaml) {
        content_.Add(path, yaml);
        known_[path] = true;
    }

    /// Every call of `LoadAsset`, also those that found nothing.
    int LoadCount(const std::string& path) const {
        const auto found = loads_.find(path);
        return found == loads_.end() ? 0 : found->second;
    }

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

private:
    [[noreturn]] static void Unused() { throw std::logic_error("Not offered by the foundation's tests."); }

    Ref<Asset> LoadAssetOfType(const std::string& path, const std::type_info&) override {
        ++loads_[path];
        if (!known_.contains(path)) throw Corvantine::AssetManagement::AssetNotFoundException(path);
        return content_.Load<Asset>(path);
    }

    std::shared_ptr<Corvantine::AssetManagement::IAssetRequest> LoadAssetOfTypeAsync(
        const std::string&, const std::type_info&) override {
        Unused();
    }

    InlineContent& content_;
    std::map<std::string, bool> known_;
    std::map<std::string, int> loads_;
};
