/*
 * Runs a bundle update as a list of steps, advancing the current one by a single turn for each
 * call of `MoveNext`. The constructor of the concrete pipeline builds the steps, wires their
 * results to its events and fixes their order, on which later steps rely for the results of
 * earlier ones. The factory keeps the proxies and makes a new pipeline for each update.
 */
#include "shell/assets/pipelines/AssetBundleLoadingPipeline.h"

#include "shell/assets/IAssetCatalogProxy.h"
#include "shell/assets/pipelines/AssetBundleOperations.h"
#include "shell/delivery/IAssetDeliveryProxy.h"

namespace Corvantine::AssetManagement::Pipelines {

bool AssetBundleLoadingPipelineBase::MoveNext() {
    if (isDone()) return false;
    // The list must still be filled here: after `Dispose` on an unfinished pipeline, `at` throws,
    // and outside the try block.
    IAsyncOperation& operation = *operations_.at(current_);
    bool hasMore = false;
    std::exception_ptr thrown;
    try {
        hasMore = operation.MoveNext();
    } catch (...) {
        thrown = std::current_exception();
    }
    // Completing raises `Completed`, whose handlers may throw in their turn: that is not this step's failure.
    if (thrown) {
        Complete(AssetStatus::Failed, thrown);
        return false;
    }
    if (!operation.isDone() && hasMore) return true;
    // Also reached when a step returns false without having completed; that counts as a failure.
    // `current_` stays put, so `currentOperation` still names the step that failed.
    if (operation.status() != AssetStatus::Succeeded) {
        Complete(AssetStatus::Failed, operation.operationException());
        return false;
    }
    // The next step gets its first turn in the next call, not in this one. After the last of ten
    // steps `current_` goes from 9 to 10, so `currentOperation` is already null when the handlers
    // of `Completed` run.
    if (++current_ < operations_.size()) return true;
    Complete(AssetStatus::Succeeded);
    return false;
}

const IAsyncOperation* AssetBundleLoadingPipelineBase::currentOperation() const {
    return current_ < operations_.size() ? operations_[current_].get() : nullptr;
}

DefaultAsssetBundleLoadingPipeline::DefaultAsssetBundleLoadingPipeline(
    std::shared_ptr<IAssetCatalogProxy> proxy, std::shared_ptr<AssetDelivery::IAssetDeliveryProxy> delivery,
    const std::string& label, bool clearCache, bool checkCatalog, const ApplicationVersion& version) {
    using namespace Operations;
    // Capturing `this` works because the pipeline owns the steps that hold this callback.
    const DownloadStarted onStarted = [this](DownloadOperationName name, const AssetHandle<>& handle,
                                             std::int64_t size) {
        DownloadingEvent.Raise(name, handle, size);
    };
    // A pending balance version forces the refresh even when `checkCatalog` is false. The one flag
    // drives both the clearing of the catalog and the check for updates, so neither happens
    // without the other being asked for.
    const bool refreshCatalog = checkCatalog || version.hasPendingBalanceVersion();

    auto clearCacheStep = std::make_unique<ClearCacheOperation>(clearCache);
    clearCacheStep->Completed.Subscribe(Lifetime::Endless(), [this](IAsyncOperation& step) {
        CacheClearedEvent.Raise(dynamic_cast<ClearCacheOperation&>(step).result());
    });
    auto check = std::make_unique<CheckForCatalogUpdatesOperation>(proxy, refreshCatalog);
    // Holds a reference to the check step, as the download does to the two size steps. Moving the
    // owning pointers into the list later does not move the steps themselves, so the references
    // stay good.
    auto update = std::make_unique<UpdateCatalogOperation>(proxy, *check, onStarted);
    update->Completed.Subscribe(Lifetime::Endless(), [this](IAsyncOperation& step) {
        // A step that found nothing to update also succeeds, so this raises true then as well.
        CatalogUpdatedEvent.Raise(step.status() == AssetStatus::Succeeded);
    });
    auto packSize = std::make_unique<GetAssetPackSizeOperation>(delivery, label);
    auto size = std::make_unique<GetDownloadSizeOperation>(proxy, label);
    auto download = std::make_unique<DownloadDependenciesOperation>(
        proxy, delivery, label, DownloadDependenciesOperation::Sizes{*packSize, *size}, onStarted);

    operations_.push_back(std::make_unique<InitializeCacheOperation>());
    operations_.push_back(std::move(clearCacheStep));
    // Waits for the deletion that the step before may have begun, so that the catalogs are not set
    // up while it still runs. The first wait makes sure that the cache is ready before it is
    // cleared.
    operations_.push_back(std::make_unique<InitializeCacheOperation>());
    operations_.push_back(std::make_unique<InitializeCatalogsOperation>(proxy, version));
    operations_.push_back(std::make_unique<ClearCatalogOperation>(proxy, refreshCatalog));
    operations_.push_back(std::move(check));
    operations_.push_back(std::move(update));
    operations_.push_back(std::move(packSize));
    operations_.push_back(std::move(size));
    operations_.push_back(std::move(download));
}

DefaultAssetBundleLoadingPipelineFactory::DefaultAssetBundleLoadingPipelineFactory(
    std::unique_ptr<IAssetCatalogProxy> proxy, std::unique_ptr<AssetDelivery::IAssetDeliveryProxy> delivery,
    std::string label)
    : proxy_(std::move(proxy)), delivery_(std::move(delivery)), label_(std::move(label)) {}

DefaultAssetBundleLoadingPipelineFactory::~DefaultAssetBundleLoadingPipelineFactory() = default;

std::unique_ptr<IAssetBundleLoadingPipeline> DefaultAssetBundleLoadingPipelineFactory::Create(
    bool clearCache, bool checkCatalog, const ApplicationVersion& version) {
    // The proxies are shared with each pipeline, which can therefore outlive the factory.
    return std::make_unique<DefaultAsssetBundleLoadingPipeline>(proxy_, delivery_, label_, clearCache,
                                                                checkCatalog, version);
}

} // namespace Corvantine::AssetManagement::Pipelines
