#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/delivery/AssetPackBundleConfig.h"

namespace Corvantine::AssetDelivery {

class DownloadSizeAsyncOperation;

/// Which bundles of the catalog come in asset packs.
namespace CatalogAssetDelivery {

/// Loaded once, on first use. Empty when the game has no "AssetPacks".
Ref<AssetPackBundleConfig> config();

/// False for every name when there is no config.
bool IsPack(const std::string& bundleName);

/// The bytes of the packs among the bundles that the keys (asset keys or labels) need.
std::shared_ptr<DownloadSizeAsyncOperation> GetDownloadSizeAsync(const std::vector<std::string>& keys);

} // namespace CatalogAssetDelivery
} // namespace Corvantine::AssetDelivery
