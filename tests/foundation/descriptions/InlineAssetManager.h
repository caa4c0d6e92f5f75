#pragma once

#include <map>
#include <string>

#include "foundation/assets/AssetExceptions.h"
#include "support/InlineContent.h"
#include "support/StubAssetManager.h"

/// The asset manager as the foundation sees it: assets by path, from content written in the test, and a
/// missing one is `AssetNotFoundException`. It counts the loads, so that a test can tell a cached asset from
/// a reloaded one. Bundles and scenes are the shell's business and are not offered.
class InlineAssetManager final : public StubAssetManager {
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

private:
    Ref<Asset> LoadAssetOfType(const std::string& path, const std::type_info&) override {
        ++loads_[path];
        if (!known_.contains(path)) throw Corvantine::AssetManagement::AssetNotFoundException(path);
        return content_.Load<Asset>(path);
    }

    InlineContent& content_;
    std::map<std::string, bool> known_;
    std::map<std::string, int> loads_;
};
