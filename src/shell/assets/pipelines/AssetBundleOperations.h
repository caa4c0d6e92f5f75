#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/IAssetDownloadRequest.h"
#include "host/assets/AssetHandle.h"
#include "shell/assets/ApplicationVersion.h"
#include "shell/assets/IAssetCatalogProxy.h"
#include "shell/assets/pipelines/AsyncOperation.h"

namespace Corvantine::AssetDelivery {
class IAssetDeliveryProxy;
class DownloadSizeAsyncOperation;
} // namespace Corvantine::AssetDelivery

// The steps of a bundle update. Each starts its work at its first step and only looks at it afterwards; a
// handle that one holds is released with it.
namespace Corvantine::AssetManagement::Pipelines::Operations {

using DownloadStarted = std::function<void(DownloadOperationName, const AssetHandle<>&, std::int64_t size)>;

/// Waits until the bundle cache has finished deleting what was cleared.
class InitializeCacheOperation final : public AsyncOperationBase {
public:
    bool MoveNext() override;
    std::string name() const override { return "InitializeCacheOperation"; }
};

/// The result tells whether the cache was cleared.
class ClearCacheOperation final : public AsyncOperationBase, public IAsyncOperationOf<bool> {
public:
    explicit ClearCacheOperation(bool clearCache) : clearCache_(clearCache) {}

    bool MoveNext() override;
    bool result() const override { return cleared_; }
    std::string name() const override { return "ClearCacheOperation"; }

private:
    bool clearCache_;
    bool cleared_ = false;
};

/// Ends as an operation of the asset library does.
class HandleOperation : public AsyncOperationBase {
public:
    ~HandleOperation() override;

    bool MoveNext() override;

protected:
    explicit HandleOperation(std::shared_ptr<IAssetCatalogProxy> proxy) : proxy_(proxy) {}

    /// An empty handle is an operation that had nothing to do.
    virtual AssetHandle<> Start() = 0;

    std::shared_ptr<IAssetCatalogProxy> proxy_;
    AssetHandle<> handle_;
    bool isStarted_ = false;
};

/// Points the asset library at the catalogs of the balance version, or of a pending one.
class InitializeCatalogsOperation final : public HandleOperation {
public:
    InitializeCatalogsOperation(std::shared_ptr<IAssetCatalogProxy> proxy, ApplicationVersion version)
        : HandleOperation(std::move(proxy)), version_(std::move(version)) {}

    std::string name() const override { return "InitializeCatalogsOperation"; }

    /// "/2.3/11/17/"
    static std::string VersionFolder(const ApplicationVersion& version, int balanceVersion);

private:
    AssetHandle<> Start() override;

    ApplicationVersion version_;
};

/// Goes back to the shipped catalog, when asked.
class ClearCatalogOperation final : public AsyncOperationBase {
public:
    ClearCatalogOperation(std::shared_ptr<IAssetCatalogProxy> proxy, bool checkCatalog)
        : proxy_(proxy), checkCatalog_(checkCatalog) {}

    bool MoveNext() override;
    std::string name() const override { return "ClearCatalogOperation"; }

private:
    std::shared_ptr<IAssetCatalogProxy> proxy_;
    bool checkCatalog_;
};

class CheckForCatalogUpdatesOperation final : public HandleOperation,
                                              public IAsyncOperationOf<std::vector<std::string>> {
public:
    CheckForCatalogUpdatesOperation(std::shared_ptr<IAssetCatalogProxy> proxy, bool checkCatalog)
        : HandleOperation(std::move(proxy)), checkCatalog_(checkCatalog) {}

    /// Empty when not asked.
    std::vector<std::string> result() const override;
    std::string name() const override { return "CheckForCatalogUpdatesOperation"; }

private:
    AssetHandle<> Start() override;

    bool checkCatalog_;
};

class UpdateCatalogOperation final : public HandleOperation {
public:
    UpdateCatalogOperation(std::shared_ptr<IAssetCatalogProxy> proxy,
                           const CheckForCatalogUpdatesOperation& check, DownloadStarted onStarted)
        : HandleOperation(std::move(proxy)), check_(check), onStarted_(std::move(onStarted)) {}

    std::string name() const override { return "UpdateCatalogOperation"; }

private:
    AssetHandle<> Start() override;

    const CheckForCatalogUpdatesOperation& check_;
    DownloadStarted onStarted_;
};

/// The bytes of the label's bundles that come in asset packs and are not on the device yet.
class GetAssetPackSizeOperation final : public AsyncOperationBase, public IAsyncOperationOf<std::int64_t> {
public:
    GetAssetPackSizeOperation(std::shared_ptr<AssetDelivery::IAssetDeliveryProxy> delivery,
                              std::string label);
    ~GetAssetPackSizeOperation() override;

    bool MoveNext() override;
    std::int64_t result() const override;
    std::string name() const override { return "GetAssetPackSizeOperation"; }

private:
    std::shared_ptr<AssetDelivery::IAssetDeliveryProxy> delivery_;
    std::string label_;
    std::shared_ptr<AssetDelivery::DownloadSizeAsyncOperation> size_;
};

/// The bytes of the label's bundles that the content server has to send.
class GetDownloadSizeOperation final : public HandleOperation, public IAsyncOperationOf<std::int64_t> {
public:
    GetDownloadSizeOperation(std::shared_ptr<IAssetCatalogProxy> proxy, std::string label)
        : HandleOperation(std::move(proxy)), label_(std::move(label)) {}

    std::int64_t result() const override;
    std::string name() const override { return "GetDownloadSizeOperation"; }

private:
    AssetHandle<> Start() override;

    std::string label_;
};

/// Opens every bundle of the label. Asset packs load in the background meanwhile.
class DownloadDependenciesOperation final : public HandleOperation {
public:
    struct Sizes {
        const GetAssetPackSizeOperation& packs;
        const GetDownloadSizeOperation& bundles;
    };

    DownloadDependenciesOperation(std::shared_ptr<IAssetCatalogProxy> proxy,
                                  std::shared_ptr<AssetDelivery::IAssetDeliveryProxy> delivery,
                                  std::string label, Sizes sizes, DownloadStarted onStarted)
        : HandleOperation(std::move(proxy)),
          delivery_(delivery),
          label_(std::move(label)),
          sizes_(sizes),
          onStarted_(std::move(onStarted)) {}
    ~DownloadDependenciesOperation() override;

    bool MoveNext() override;
    std::string name() const override { return "DownloadDependenciesOperation"; }

private:
    AssetHandle<> Start() override;
    void HandleSynchronously();

    std::shared_ptr<AssetDelivery::IAssetDeliveryProxy> delivery_;
    std::string label_;
    Sizes sizes_;
    DownloadStarted onStarted_;
    bool isAsynchronous_ = false;
};

} // namespace Corvantine::AssetManagement::Pipelines::Operations
