/*
 * Runs the bundle update as a pipeline, one step a frame, and turns its outcome into events and
 * stored versions. The constructor compares the application version with the one in the
 * preferences and, after a change, requests a cleared cache and a catalog check.
 * TryUpdateAssetBundles hands these requests to a new pipeline, whose events withdraw them once
 * they are met. OnCompleted then records the new balance version or reports the failure.
 */
#include "shell/assets/CatalogAssetBundleService.h"

#include "host/Application.h"
#include "host/core/Log.h"
#include "host/platform/Platform.h"
#include "host/platform/Preferences.h"
#include "shell/assets/AssetCatalogProxy.h"
#include "shell/assets/AssetDownloadRequest.h"
#include "shell/assets/AssetPrefName.h"
#include "shell/delivery/IAssetDeliveryProxy.h"
#include "shell/settings/GameConstants.h"

namespace Corvantine::AssetManagement {
namespace {

Preferences& prefs() {
    return *Platform::Get().preferences;
}

/// Whether trouble with the disk is the failure or one of its causes.
bool IsCausedByIOException(const std::exception_ptr& exception) {
    // An exception_ptr shows its type only when it is rethrown. The search then follows the inner
    // exceptions: an IOException wrapped in two others is found on the third call. A null pointer
    // ends the search with false.
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const IOException&) {
        return true;
    } catch (const Exception& failure) {
        return IsCausedByIOException(failure.innerException());
    } catch (...) {
    }
    return false;
}

} // namespace

CatalogAssetBundleService::CatalogAssetBundleService(const BalanceVersionDescription& description)
    : CatalogAssetBundleService(description,
                                std::make_unique<Pipelines::DefaultAssetBundleLoadingPipelineFactory>(
                                    std::make_unique<AssetCatalogProxy>(GameConstants::CDN_BASE_URL()),
                                    std::make_unique<AssetDelivery::AssetDeliveryProxy>())) {}

CatalogAssetBundleService::CatalogAssetBundleService(
    const BalanceVersionDescription& description,
    std::unique_ptr<Pipelines::IAssetBundleLoadingPipelineFactory> factory)
    : buildBalanceVersion_(description.balanceVersion), factory_(std::move(factory)) {
    const std::string& version = Application::Get().version;
    // "2.3.17" is the version 2.3 of the content, in its patch 17.
    const std::size_t dot = version.rfind('.');
    // For "2.3.17" the last dot is at 3, which gives "2.3" and "17". Without a dot, `substr(0,
    // npos)` takes the whole text and the patch stays empty.
    applicationVersion_ = version.substr(0, dot);
    applicationPatchVersion_ = dot == std::string::npos ? "" : version.substr(dot + 1);

    const std::string versionKey(EnumName(PrefName::AssetManagement_ApplicationVersion));
    if (prefs().GetString(versionKey) != version) {
        Log::Info("[CatalogAssetBundleService] Application version change detected.");
        clearCache_ = true;
        checkCatalog_ = true;
        prefs().SetString(versionKey, version);
        // A balance version loaded under another application version no longer counts, so the
        // stored one goes back to that of the build.
        prefs().SetInt(EnumName(PrefName::AssetManagement_AssetBundleVersion), buildBalanceVersion_);
    }
}

int CatalogAssetBundleService::loadedVersion() const {
    // With nothing stored, the build's own version counts as loaded, and that is -1 when its
    // description sets none.
    return prefs()
        .GetInt(EnumName(PrefName::AssetManagement_AssetBundleVersion))
        .value_or(buildBalanceVersion_);
}

bool CatalogAssetBundleService::canUpdateAssetBundles() const {
    // Until an update has succeeded there is always something to do, even with no version
    // announced.
    if (!isAssetBundlesLoaded_) return true;
    // Just a strictly newer version counts: with 12 loaded, a pending 12 gives false and 13 gives
    // true.
    return pendingBalanceVersion_ && loadedVersion() < *pendingBalanceVersion_;
}

float CatalogAssetBundleService::downloadProgress() const {
    // The request is kept after its download ends, so this goes on reporting that download until
    // another one replaces it.
    return downloadDependenciesRequest_ ? downloadDependenciesRequest_->percentComplete() : 0;
}

ApplicationVersion CatalogAssetBundleService::applicationVersion() const {
    return {.version = applicationVersion_,
            .patchVersion = applicationPatchVersion_,
            .loadedBalanceVersion = loadedVersion(),
            .pendingBalanceVersion = pendingBalanceVersion_};
}

Routine CatalogAssetBundleService::TryUpdateAssetBundles() {
    // An announced version calls for a catalog check even when `checkCatalog_` is false.
    std::shared_ptr<Pipelines::IAssetBundleLoadingPipeline> pipeline = factory_->Create(
        clearCache_, checkCatalog_ || pendingBalanceVersion_.has_value(), applicationVersion());
    // The request is dropped only when the pipeline reports success. After a failed clearing it
    // stays set, and the next update tries again.
    pipeline->CacheClearedEvent.Subscribe(this, [this](bool cleared) { clearCache_ = !cleared; });
    pipeline->CatalogUpdatedEvent.Subscribe(this, [this](bool updated) { checkCatalog_ = !updated; });
    pipeline->DownloadingEvent.Subscribe(this, &CatalogAssetBundleService::OnDownloading);
    pipeline->Completed.Subscribe(this, [this](Pipelines::IAsyncOperation& completed) {
        // The event passes the general operation type. A cast to a reference throws if the object
        // is not a pipeline.
        OnCompleted(dynamic_cast<Pipelines::IAssetBundleLoadingPipeline&>(completed));
    });
    return Run(std::move(pipeline));
}

Routine CatalogAssetBundleService::ForceUpdateAssetBundles() {
    // Both flags must be set before the call below, which reads them when it creates the pipeline.
    clearCache_ = true;
    checkCatalog_ = true;
    return TryUpdateAssetBundles();
}

// The pipeline is taken by value, so the coroutine itself keeps it alive between frames.
Routine CatalogAssetBundleService::Run(std::shared_ptr<Pipelines::IAssetBundleLoadingPipeline> pipeline) {
    // One step a frame, so that the frame is never held up.
    while (pipeline->MoveNext()) {
        NextFrame next;
        co_await next;
    }
}

std::shared_ptr<IAssetDownloadRequest> CatalogAssetBundleService::MakeDownloadRequest(
    DownloadOperationName name, const AssetHandle<>& handle, std::int64_t size) {
    return std::make_shared<AssetDownloadRequest>(name, handle, size);
}

void CatalogAssetBundleService::OnDownloading(DownloadOperationName name, const AssetHandle<>& handle,
                                              std::int64_t size) {
    const std::shared_ptr<IAssetDownloadRequest> request = MakeDownloadRequest(name, handle, size);
    // Just the download of the dependencies drives downloadProgress(). It is stored before the
    // event, so a subscriber that asks for the progress already reads the new request.
    if (name == DownloadOperationName::DownloadDependencies) downloadDependenciesRequest_ = request;
    DownloadingEvent.Raise(request);
}

void CatalogAssetBundleService::OnCompleted(Pipelines::IAssetBundleLoadingPipeline& pipeline) {
    // Each completion sets this anew, so a failed later update makes canUpdateAssetBundles() true
    // again.
    isAssetBundlesLoaded_ = pipeline.status() == AssetStatus::Succeeded;
    if (isAssetBundlesLoaded_ && pendingBalanceVersion_) {
        // If 13 was pending over a loaded 12, 13 is now stored and nothing is pending. After a
        // failure the pending version stays, and the next attempt still aims at it.
        prefs().SetInt(EnumName(PrefName::AssetManagement_AssetBundleVersion), *pendingBalanceVersion_);
        pendingBalanceVersion_.reset();
    }
    if (!isAssetBundlesLoaded_) {
        const std::exception_ptr failure = pipeline.operationException();
        if (IsCausedByIOException(failure)) {
            Log::Error("[CatalogAssetBundleService.OnCompleted] The asset bundles could not be updated: {}",
                       MessageOf(failure));
            // Disk trouble is reported without a throw, so the method goes on and also raises
            // LoadCompletedEvent with false.
            LoadFailedEvent.Raise(LoadFailedCause::IOException);
        } else {
            // The event has to come before the throw, which leaves the method.
            LoadFailedEvent.Raise(LoadFailedCause::Other);
            // Names the step at which the pipeline stopped, or the pipeline itself when it has no
            // current step.
            const Pipelines::IAsyncOperation* const at = pipeline.currentOperation();
            throw Exception(fmt::format("Failed to update or download AssetBundles at {}",
                                        at ? at->name() : pipeline.name()),
                            failure);
        }
    }
    // Disposed of only now, since the failure and the current step are read from it above.
    pipeline.Dispose();
    // Raised last, so that subscribers find the versions and the loaded flag already up to date.
    LoadCompletedEvent.Raise(isAssetBundlesLoaded_);
}

} // namespace Corvantine::AssetManagement
