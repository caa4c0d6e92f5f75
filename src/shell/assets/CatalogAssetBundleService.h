/*
 * Holds the state of the bundle update between attempts and starts a pipeline for each attempt.
 * SetLatestVersion only notes a version; the caller then has to run the routine from
 * TryUpdateAssetBundles or ForceUpdateAssetBundles. What a pipeline achieved comes back through
 * its events and decides what the next one is asked to do.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/assets/ApplicationVersion.h"
#include "shell/assets/BalanceVersionDescription.h"
#include "shell/assets/IAssetBundleService.h"
#include "shell/assets/pipelines/AssetBundleLoadingPipeline.h"

namespace Corvantine::AssetManagement {

/// Brings the bundles and catalogs up to date, once a run and again for each newer balance version. The
/// application version and the loaded balance version are kept in the preferences.
class CatalogAssetBundleService : public IAssetBundleService, public Tracked {
public:
    /// With the asset library, the asset-pack delivery and the label "default".
    explicit CatalogAssetBundleService(const BalanceVersionDescription& description);
    // Takes the factory from outside, so the pipelines can be replaced without touching the update
    // logic.
    CatalogAssetBundleService(const BalanceVersionDescription& description,
                              std::unique_ptr<Pipelines::IAssetBundleLoadingPipelineFactory> factory);

    int loadedVersion() const override;
    // Replaces an earlier announcement without comparing the two. canUpdateAssetBundles() does the
    // comparison with the loaded version.
    void SetLatestVersion(int version) override { pendingBalanceVersion_ = version; }
    bool isAssetBundlesLoaded() const override { return isAssetBundlesLoaded_; }
    bool canUpdateAssetBundles() const override;
    float downloadProgress() const override;

    Routine TryUpdateAssetBundles() override;
    // Asks for a cleared cache and a catalog check whatever the state, then updates as usual.
    Routine ForceUpdateAssetBundles() override;
    void Destroy() override {}

    int buildBalanceVersion() const { return buildBalanceVersion_; }
    const std::optional<int>& pendingBalanceVersion() const { return pendingBalanceVersion_; }
    ApplicationVersion applicationVersion() const;

protected:
    // Lets a derived class choose the request that subscribers of DownloadingEvent receive.
    virtual std::shared_ptr<IAssetDownloadRequest> MakeDownloadRequest(DownloadOperationName name,
                                                                       const AssetHandle<>& handle,
                                                                       std::int64_t size);

private:
    Routine Run(std::shared_ptr<Pipelines::IAssetBundleLoadingPipeline> pipeline);
    void OnDownloading(DownloadOperationName name, const AssetHandle<>& handle, std::int64_t size);
    void OnCompleted(Pipelines::IAssetBundleLoadingPipeline& pipeline);

    std::string applicationVersion_;
    std::string applicationPatchVersion_;
    int buildBalanceVersion_ = -1;
    // Empty until a version is announced, and again after a successful update has stored it as
    // loaded.
    std::optional<int> pendingBalanceVersion_;

    // These two are requests to the next pipeline, and they outlast an attempt that did not meet
    // them.
    bool clearCache_ = false;
    bool checkCatalog_ = false;
    // The outcome of the latest completed pipeline, not of any earlier one.
    bool isAssetBundlesLoaded_ = false;
    // Empty until the first download of dependencies starts.
    std::shared_ptr<IAssetDownloadRequest> downloadDependenciesRequest_;
    std::unique_ptr<Pipelines::IAssetBundleLoadingPipelineFactory> factory_;
};

} // namespace Corvantine::AssetManagement
