#include "shell/delivery/AssetBundleCache.h"

#include "host/core/HostLocal.h"

namespace Corvantine::AssetDelivery::AssetBundleCache {
namespace {

constinit HostLocal<std::map<std::string, LoadedAssetBundle>> bundles;

} // namespace

std::map<std::string, LoadedAssetBundle>& assetBundles() {
    return *bundles;
}

AssetBundle::Pointer Find(const std::string& bundleName, const std::string& hash) {
    const auto found = bundles->find(bundleName);
    return found != bundles->end() && found->second.hash == hash ? found->second.assetBundle : nullptr;
}

void TryUnloadBundle(const std::string& bundleName) {
    // An open bundle closes with the last asset store that reads from it.
    bundles->erase(bundleName);
}

} // namespace Corvantine::AssetDelivery::AssetBundleCache
