#pragma once

#include <memory>
#include <vector>

#include "shell/delivery/AssetBundleResourceHandlers.h"

namespace Corvantine::AssetDelivery {

/// Serves one bundle request with the first handler that can, and keeps the bundle open for later requests.
class ModularAssetBundleResource final : public std::enable_shared_from_this<ModularAssetBundleResource> {
public:
    ModularAssetBundleResource(std::vector<std::unique_ptr<IAssetBundleResourceHandler>> modules,
                               std::shared_ptr<BundleRequest> provideHandle)
        : modules_(std::move(modules)), provideHandle_(std::move(provideHandle)) {}

    /// Never throws: every failure is the request's. The resource lasts until its handler has answered, or
    /// until the host goes.
    void Start();

    const AssetBundle::Pointer& assetBundle() const { return assetBundle_; }

private:
    void OnCompleted(IAssetBundleResourceHandler& handler, AssetBundle::Pointer bundle,
                     std::exception_ptr failure);

    std::vector<std::unique_ptr<IAssetBundleResourceHandler>> modules_;
    std::shared_ptr<BundleRequest> provideHandle_;
    IAssetBundleResourceHandler* activeHandler_ = nullptr;
    AssetBundle::Pointer assetBundle_;
};

} // namespace Corvantine::AssetDelivery
