#pragma once

#include <memory>
#include <string>

namespace Corvantine::AssetDelivery {

class DownloadSizeAsyncOperation;

/// What the bundle update asks of the asset-pack delivery.
class IAssetDeliveryProxy {
public:
    virtual ~IAssetDeliveryProxy() = default;

    /// Off while the update downloads, so that packs load in the background; on at all other times, so that
    /// every bundle load ends within its call.
    virtual void SetHandleSynchronously(bool handleSynchronously) = 0;

    /// The bytes of the label's packs that are not on the device yet.
    virtual std::shared_ptr<DownloadSizeAsyncOperation> GetDownloadSizeAsync(const std::string& label) = 0;
};

/// The delivery itself.
class AssetDeliveryProxy final : public IAssetDeliveryProxy {
public:
    void SetHandleSynchronously(bool handleSynchronously) override;
    std::shared_ptr<DownloadSizeAsyncOperation> GetDownloadSizeAsync(const std::string& label) override;
};

} // namespace Corvantine::AssetDelivery
