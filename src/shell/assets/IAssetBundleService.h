#pragma once

#include <memory>

#include "foundation/assets/IAssetManager.h"
#include "host/core/Routine.h"

namespace Corvantine::AssetManagement {

/// Keeps the bundles and the catalogs up to date, for the asset manager.
class IAssetBundleService {
public:
    virtual ~IAssetBundleService() = default;

    Event<bool> LoadCompletedEvent;
    Event<const std::shared_ptr<IAssetDownloadRequest>&> DownloadingEvent;
    Event<LoadFailedCause> LoadFailedEvent;

    virtual int loadedVersion() const = 0;
    virtual void SetLatestVersion(int version) = 0;
    virtual bool isAssetBundlesLoaded() const = 0;
    virtual bool canUpdateAssetBundles() const = 0;
    virtual float downloadProgress() const = 0;

    /// Each gives the update for the caller to run; it throws for a failure of any cause but the disk.
    virtual Routine TryUpdateAssetBundles() = 0;
    virtual Routine ForceUpdateAssetBundles() = 0;

    virtual void Destroy() = 0;
};

} // namespace Corvantine::AssetManagement
