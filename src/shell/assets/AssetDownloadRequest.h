/*
 * Presents a running download to its followers through a read-only interface. Progress, state and
 * validity are asked of the handle at each call, while the name and size stay as they were at
 * construction.
 */
#pragma once

#include "foundation/assets/IAssetDownloadRequest.h"
#include "host/assets/AssetHandle.h"

namespace Corvantine::AssetManagement {

/// A download of the bundle update, as the loading screen follows it.
class AssetDownloadRequest : public IAssetDownloadRequest {
public:
    AssetDownloadRequest(DownloadOperationName name, AssetHandle<> handle, std::int64_t size)
        : name_(name), handle_(std::move(handle)), size_(size) {}

    DownloadOperationName name() const override { return name_; }
    std::int64_t size() const override { return size_; }
    bool isDone() const override { return handle_.isDone(); }
    // An invalid handle is not asked for its progress and counts as 0.
    float percentComplete() const override { return handle_.isValid() ? handle_.progress() : 0; }
    AssetStatus status() const override { return handle_.status(); }
    bool isValid() const override { return handle_.isValid(); }

private:
    DownloadOperationName name_;
    AssetHandle<> handle_;
    std::int64_t size_;
};

} // namespace Corvantine::AssetManagement
