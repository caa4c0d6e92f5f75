#pragma once

#include "foundation/assets/IAssetRequest.h"
#include "host/assets/AssetHandle.h"

namespace Corvantine::AssetManagement {

/// A request over one handle of the asset library. Its `Completed` comes in a frame after the one that made
/// it, so that the maker can subscribe first.
class CatalogAssetRequest final : public IAssetRequest, public Tracked {
public:
    static std::shared_ptr<CatalogAssetRequest> Create(AssetHandle<> handle);

    Ref<Tracked> asset() const override { return handle_.object(); }
    float progress() const override { return handle_.isValid() ? handle_.progress() : 0; }
    bool isDone() const override { return handle_.isDone(); }
    bool isCancelled() const override { return isCancelled_; }
    Task<Ref<Tracked>> task() const override;

    /// Only a done request gives its handle back, and only once.
    void Release() override;
    void Cancel() override { isCancelled_ = true; }

    const AssetHandle<>& handle() const { return handle_; }

private:
    explicit CatalogAssetRequest(AssetHandle<> handle) : handle_(std::move(handle)) {}

    AssetHandle<> handle_;
    bool isCancelled_ = false;
};

} // namespace Corvantine::AssetManagement
