/*
 * Carries out the update steps by polling: `MoveNext` returns true while work is pending, and
 * false once the operation has completed. Steps that wait on the asset library share the loop in
 * `HandleOperation` and supply only `Start`; the others ask the cache or the delivery proxy, or
 * finish in one turn. The catalog update and the download read the results of earlier steps when
 * they start, so those must have completed by then.
 */
#include "shell/assets/pipelines/AssetBundleOperations.h"

#include <fmt/format.h>

#include "host/assets/bundles/BundleCache.h"
#include "shell/delivery/DownloadSizeAsyncOperation.h"
#include "shell/delivery/IAssetDeliveryProxy.h"

namespace Corvantine::AssetManagement::Pipelines::Operations {

bool InitializeCacheOperation::MoveNext() {
    if (BundleCache::Get().isReady()) Complete(AssetStatus::Succeeded);
    return !isDone();
}

bool ClearCacheOperation::MoveNext() {
    // Set before `Complete`, whose handlers read the result. `Clear` is not called unless asked
    // for, and when it returns false the step still succeeds, with false as its result.
    cleared_ = clearCache_ && BundleCache::Get().Clear();
    Complete(AssetStatus::Succeeded);
    return false;
}

HandleOperation::~HandleOperation() {
    // Runs for a step that never started as well, so `Release` has to accept an empty handle.
    proxy_->Release(handle_);
}

bool HandleOperation::MoveNext() {
    // Marked as started before `Start` runs, so a `Start` that throws is not tried again. The
    // handle could not serve as the mark, since `Start` may rightly return an empty one.
    if (!std::exchange(isStarted_, true)) handle_ = Start();
    if (handle_.isDone()) {
        // An empty handle had nothing to do.
        const AssetStatus status = handle_.status();
        Complete(status == AssetStatus::None ? AssetStatus::Succeeded : status, handle_.failure());
    }
    return !isDone();
}

std::string InitializeCatalogsOperation::VersionFolder(const ApplicationVersion& version,
                                                       int balanceVersion) {
    return fmt::format("/{}/{}/{}/", version.version, balanceVersion, version.patchVersion);
}

AssetHandle<> InitializeCatalogsOperation::Start() {
    const std::string current = VersionFolder(version_, version_.loadedBalanceVersion);
    // With balance version 11 loaded and 12 pending, version 2.3 and patch 17, the folders are
    // "/2.3/11/17/" and "/2.3/12/17/".
    const std::string pending =
        version_.hasPendingBalanceVersion() ? VersionFolder(version_, *version_.pendingBalanceVersion) : "";
    return proxy_->InitializeAsync(current, pending);
}

bool ClearCatalogOperation::MoveNext() {
    // An exception from here skips `Complete` and leaves `MoveNext`; the pipeline catches it and
    // fails the update.
    if (checkCatalog_) proxy_->ClearCatalogs();
    Complete(AssetStatus::Succeeded);
    return false;
}

std::vector<std::string> CheckForCatalogUpdatesOperation::result() const {
    // The base class stores the handle without its type, so it is turned back into the type that
    // `Start` received.
    return AssetHandle<std::vector<std::string>>(handle_).result();
}

AssetHandle<> CheckForCatalogUpdatesOperation::Start() {
    return checkCatalog_ ? proxy_->CheckForCatalogUpdates() : AssetHandle<>();
}

AssetHandle<> UpdateCatalogOperation::Start() {
    std::vector<std::string> ids = check_.result();
    // The empty handle makes the step succeed without a download being reported.
    if (ids.empty()) return {};
    const AssetHandle<> updating = proxy_->UpdateCatalogs(std::move(ids));
    onStarted_(DownloadOperationName::UpdateCatalogs, updating, -1);
    return updating;
}

GetAssetPackSizeOperation::GetAssetPackSizeOperation(
    std::shared_ptr<AssetDelivery::IAssetDeliveryProxy> delivery, std::string label)
    : delivery_(delivery), label_(std::move(label)) {}

GetAssetPackSizeOperation::~GetAssetPackSizeOperation() = default;

bool GetAssetPackSizeOperation::MoveNext() {
    // The pointer doubles as the mark that the query has started; until then `result` gives 0.
    if (!size_) size_ = delivery_->GetDownloadSizeAsync(label_);
    if (size_->isDone()) Complete(size_->status(), size_->operationException());
    return !isDone();
}

std::int64_t GetAssetPackSizeOperation::result() const {
    return size_ ? size_->result() : 0;
}

std::int64_t GetDownloadSizeOperation::result() const {
    return AssetHandle<std::int64_t>(handle_).result();
}

AssetHandle<> GetDownloadSizeOperation::Start() {
    return proxy_->GetDownloadSizeAsync(label_);
}

// Covers a pipeline disposed of in the middle of the download, and a `Start` that threw after
// switching the mode.
DownloadDependenciesOperation::~DownloadDependenciesOperation() {
    HandleSynchronously();
}

bool DownloadDependenciesOperation::MoveNext() {
    const bool isRunning = HandleOperation::MoveNext();
    if (!isRunning) HandleSynchronously();
    return isRunning;
}

AssetHandle<> DownloadDependenciesOperation::Start() {
    delivery_->SetHandleSynchronously(false);
    isAsynchronous_ = true;
    const AssetHandle<> downloading = proxy_->DownloadDependenciesAsync(label_);
    // Both sizes come from finished steps: 30 bytes in packs and 12 in bundles are reported as 42.
    onStarted_(DownloadOperationName::DownloadDependencies, downloading,
               sizes_.packs.result() + sizes_.bundles.result());
    return downloading;
}

void DownloadDependenciesOperation::HandleSynchronously() {
    // The exchange lets the mode be switched back only once, and not at all by a step that never
    // changed it.
    if (std::exchange(isAsynchronous_, false)) delivery_->SetHandleSynchronously(true);
}

} // namespace Corvantine::AssetManagement::Pipelines::Operations
