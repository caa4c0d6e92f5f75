#pragma once

#include "host/assets/bundles/BundleProvider.h"

namespace Corvantine::AssetDelivery {

/// The asset library's bundle provider: files, asset packs and web addresses, in that order. In synchronous
/// mode every load of a file or a pack ends within its call.
class AssetPackBundleSyncProvider final : public BundleProvider {
public:
    static bool handleSynchronously();
    static void SetHandleSynchronously(bool handleSynchronously);

    void Provide(std::shared_ptr<BundleRequest> request) override;
};

} // namespace Corvantine::AssetDelivery
