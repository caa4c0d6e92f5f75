#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/IAssetDownloadRequest.h"
#include "host/assets/AssetHandle.h"
#include "shell/assets/ApplicationVersion.h"
#include "shell/assets/pipelines/AsyncOperation.h"

namespace Corvantine::AssetDelivery {
class IAssetDeliveryProxy;
}

namespace Corvantine::AssetManagement {
class IAssetCatalogProxy;
}

namespace Corvantine::AssetManagement::Pipelines {

/// A bundle update: its steps, one after the other, until one fails or all have succeeded.
class IAssetBundleLoadingPipeline : public AsyncOperationBase {
public:
    /// Whether the cache was cleared.
    Event<bool> CacheClearedEvent;

    /// Whether the catalog update, if any, succeeded.
    Event<bool> CatalogUpdatedEvent;

    Event<DownloadOperationName, const AssetHandle<>&, std::int64_t> DownloadingEvent;

    /// The step that runs, or the one that failed. Null once all have succeeded.
    virtual const IAsyncOperation* currentOperation() const = 0;

    /// Gives back whatever the steps hold.
    virtual void Dispose() = 0;
};

class AssetBundleLoadingPipelineBase : public IAssetBundleLoadingPipeline {
public:
    /// Gives the current step its turn, and moves to the next one when it has succeeded.
    bool MoveNext() override;
    const IAsyncOperation* currentOperation() const override;
    void Dispose() override { operations_.clear(); }

protected:
    std::vector<std::unique_ptr<IAsyncOperation>> operations_;
    std::size_t current_ = 0;
};

/// The ten steps of the game's update, for bundles of one label.
class DefaultAsssetBundleLoadingPipeline final : public AssetBundleLoadingPipelineBase {
public:
    DefaultAsssetBundleLoadingPipeline(std::shared_ptr<IAssetCatalogProxy> proxy,
                                       std::shared_ptr<AssetDelivery::IAssetDeliveryProxy> delivery,
                                       const std::string& label, bool clearCache, bool checkCatalog,
                                       const ApplicationVersion& version);

    std::string name() const override { return "DefaultAsssetBundleLoadingPipeline"; }
};

class IAssetBundleLoadingPipelineFactory {
public:
    virtual ~IAssetBundleLoadingPipelineFactory() = default;

    virtual std::unique_ptr<IAssetBundleLoadingPipeline> Create(bool clearCache, bool checkCatalog,
                                                                const ApplicationVersion& version) = 0;
};

class DefaultAssetBundleLoadingPipelineFactory final : public IAssetBundleLoadingPipelineFactory {
public:
    static constexpr std::string_view DEFAULT_BUNDLE_TAG = "default";

    DefaultAssetBundleLoadingPipelineFactory(std::unique_ptr<IAssetCatalogProxy> proxy,
                                             std::unique_ptr<AssetDelivery::IAssetDeliveryProxy> delivery,
                                             std::string label = std::string(DEFAULT_BUNDLE_TAG));
    ~DefaultAssetBundleLoadingPipelineFactory() override;

    std::unique_ptr<IAssetBundleLoadingPipeline> Create(bool clearCache, bool checkCatalog,
                                                        const ApplicationVersion& version) override;

private:
    std::shared_ptr<IAssetCatalogProxy> proxy_;
    std::shared_ptr<AssetDelivery::IAssetDeliveryProxy> delivery_;
    std::string label_;
};

} // namespace Corvantine::AssetManagement::Pipelines
