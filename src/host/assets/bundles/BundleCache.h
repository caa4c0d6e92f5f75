#pragma once

#include <filesystem>
#include <functional>

#include "host/assets/bundles/AssetBundle.h"
#include "host/assets/bundles/BundleLocation.h"
#include "host/core/Ambient.h"

/// Downloads bundles, and keeps the latest version of each on disk.
class BundleCache final : public Ambient<BundleCache>, public Tracked {
public:
    /// False while the files of a cleared cache are still being deleted.
    bool isReady() const { return clearsUnderWay_ == 0; }

    /// Empties the cache, and tells whether it could. Bundles that are open stay usable.
    bool Clear();

    bool Contains(const BundleOptions& options) const;

    /// Gives the cached bundle if it is sound, and otherwise makes one GET request. The reply is stored and
    /// used only if its checksum holds; a bundle without a hash is held in memory instead. Fails with
    /// `AssetException`, or with `IOException` when the cache cannot be written.
    Task<AssetBundle::Pointer> Download(BundleLocation location, std::function<void(float)> onProgress = {});

private:
    Task<> DeleteFolder(std::filesystem::path folder);

    int clearsUnderWay_ = 0;
};
