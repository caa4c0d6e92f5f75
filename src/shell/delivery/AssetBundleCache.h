#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/assets/bundles/AssetBundle.h"

namespace Corvantine::AssetDelivery {

struct LoadedAssetBundle {
    std::string bundleName;
    std::string hash;
    std::uint32_t crc = 0;
    AssetBundle::Pointer assetBundle;
};

/// The bundles that the provider has opened, by name, for the rest of the run.
namespace AssetBundleCache {

std::map<std::string, LoadedAssetBundle>& assetBundles();

/// Null unless a bundle of that name and hash is open.
AssetBundle::Pointer Find(const std::string& bundleName, const std::string& hash);

void TryUnloadBundle(const std::string& bundleName);

} // namespace AssetBundleCache
} // namespace Corvantine::AssetDelivery
