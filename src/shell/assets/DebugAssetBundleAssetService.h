#pragma once

#include <cstdint>

#include "shell/assets/CatalogAssetBundleService.h"

namespace Corvantine::AssetManagement {

/// The bundle update as a slow connection shows it, to look at the loading screen's download with bundles
/// that are already on the disk. While `fakeDownload` is set, each download that the update reports claims
/// `DOWNLOAD_SIZE` bytes and lasts at least `DOWNLOAD_DURATION` real seconds from the moment it is reported.
/// The game itself never makes this service.
class DebugAssetBundleAssetService final : public CatalogAssetBundleService {
public:
    static constexpr std::int64_t DOWNLOAD_SIZE = 150'000'000;
    static constexpr int DOWNLOAD_DURATION = 5;

    /// Off with every new host.
    static bool fakeDownload();
    static void SetFakeDownload(bool fakeDownload);

    using CatalogAssetBundleService::CatalogAssetBundleService;

protected:
    std::shared_ptr<IAssetDownloadRequest> MakeDownloadRequest(DownloadOperationName name,
                                                               const AssetHandle<>& handle,
                                                               std::int64_t size) override;
};

} // namespace Corvantine::AssetManagement
