#include "shell/assets/DebugAssetBundleAssetService.h"

#include <algorithm>
#include <cmath>

#include "host/core/FrameTime.h"
#include "host/core/HostLocal.h"
#include "shell/assets/AssetDownloadRequest.h"

namespace Corvantine::AssetManagement {
namespace {

constinit HostLocal<bool> isFakingDownloads;

/// The real download, seen through a slower one: it is done only when both are.
class FakeDownloadRequest final : public IAssetDownloadRequest {
public:
    explicit FakeDownloadRequest(std::shared_ptr<IAssetDownloadRequest> real)
        : real_(std::move(real)), startTime_(FrameTime::Get().unscaledTime()) {}

    DownloadOperationName name() const override { return real_->name(); }
    std::int64_t size() const override { return DebugAssetBundleAssetService::DOWNLOAD_SIZE; }
    bool isDone() const override {
        return WholeSecondsElapsed() >= DebugAssetBundleAssetService::DOWNLOAD_DURATION && real_->isDone();
    }
    float percentComplete() const override {
        // Counts whole seconds, so progress moves in steps: at 2.7 seconds it is 2 / 5 = 0.4. From
        // 5 seconds on it stays at 1, even if the real download is still running and `isDone` is
        // false.
        return std::clamp(static_cast<float>(WholeSecondsElapsed()) /
                              static_cast<float>(DebugAssetBundleAssetService::DOWNLOAD_DURATION),
                          0.0f, 1.0f);
    }
    // Not delayed like `isDone`: the real outcome can show here before the five seconds are over.
    AssetStatus status() const override { return real_->status(); }
    bool isValid() const override { return real_->isValid(); }

private:
    int WholeSecondsElapsed() const {
        return static_cast<int>(std::floor(FrameTime::Get().unscaledTime() - startTime_));
    }

    std::shared_ptr<IAssetDownloadRequest> real_;
    double startTime_;
};

} // namespace

bool DebugAssetBundleAssetService::fakeDownload() {
    return *isFakingDownloads;
}

void DebugAssetBundleAssetService::SetFakeDownload(bool fakeDownload) {
    *isFakingDownloads = fakeDownload;
}

std::shared_ptr<IAssetDownloadRequest> DebugAssetBundleAssetService::MakeDownloadRequest(
    DownloadOperationName name, const AssetHandle<>& handle, std::int64_t size) {
    std::shared_ptr<IAssetDownloadRequest> real =
        CatalogAssetBundleService::MakeDownloadRequest(name, handle, size);
    if (!fakeDownload()) return real;
    return std::make_shared<FakeDownloadRequest>(std::move(real));
}

} // namespace Corvantine::AssetManagement
