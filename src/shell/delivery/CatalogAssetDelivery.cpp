/*
 * Works out which packs a set of asset keys needs. Each key is resolved to bundle locations, the
 * bundle names are checked against the config's list, and the distinct packs go to a
 * DownloadSizeAsyncOperation that asks for their sizes.
 */
#include "shell/delivery/CatalogAssetDelivery.h"

#include <algorithm>

#include "host/assets/AssetLibrary.h"
#include "host/core/HostLocal.h"
#include "host/core/Log.h"
#include "shell/delivery/DownloadSizeAsyncOperation.h"

namespace Corvantine::AssetDelivery::CatalogAssetDelivery {
namespace {

struct Loaded {
    bool isInitialized = false;
    Ref<AssetPackBundleConfig> config;
};

constinit HostLocal<Loaded> loaded;

} // namespace

Ref<AssetPackBundleConfig> config() {
    // The exchange sets the flag and returns its old value, so the lookup is made once per host. A
    // config that was not found is remembered as null and not looked for again.
    if (!std::exchange(loaded->isInitialized, true)) {
        loaded->config =
            AssetLibrary::Get().BuiltIn<AssetPackBundleConfig>(std::string(AssetPackBundleConfig::FILENAME));
    }
    return loaded->config;
}

bool IsPack(const std::string& bundleName) {
    const Ref<AssetPackBundleConfig> packs = config();
    return packs && std::ranges::find(packs->packs, bundleName) != packs->packs.end();
}

std::shared_ptr<DownloadSizeAsyncOperation> GetDownloadSizeAsync(const std::vector<std::string>& keys) {
    std::vector<std::string> packs;
    for (const std::string& key : keys) {
        const std::vector<BundleLocation> locations = AssetLibrary::Get().Locate(key);
        if (locations.empty()) Log::Warning("Invalid key: {}", key);
        for (const BundleLocation& location : locations) {
            // The stem drops the folders and the last extension: "a/b/ui.bundle" gives "ui". The
            // names in the config must have this form to match.
            const std::string name = std::filesystem::path(location.address).stem().string();
            // Several keys may need the same pack; listing it twice would count its bytes twice.
            if (IsPack(name) && std::ranges::find(packs, name) == packs.end()) packs.push_back(name);
        }
    }
    return std::make_shared<DownloadSizeAsyncOperation>(packs);
}

} // namespace Corvantine::AssetDelivery::CatalogAssetDelivery
