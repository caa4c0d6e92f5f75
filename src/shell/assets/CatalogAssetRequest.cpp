#include "shell/assets/CatalogAssetRequest.h"

#include <vector>

#include "host/core/HostLocal.h"

namespace Corvantine::AssetManagement {
namespace {

/// Keeps each request until its load has ended, since a request goes on when nobody keeps it. Kept by its
/// load instead, it would keep the load in turn, and neither would be freed when a host stops in the middle.
constinit HostLocal<std::vector<std::shared_ptr<CatalogAssetRequest>>> loadingRequests;

Task<Ref<Tracked>> AwaitObject(AssetHandle<> handle) {
    co_await handle;
    co_return handle.object();
}

} // namespace

std::shared_ptr<CatalogAssetRequest> CatalogAssetRequest::Create(AssetHandle<> handle) {
    std::shared_ptr<CatalogAssetRequest> request(new CatalogAssetRequest(std::move(handle)));
    loadingRequests->push_back(request);
    request->handle_.OnCompleted(request.get(), [weak = std::weak_ptr(request)] {
        const std::shared_ptr<CatalogAssetRequest> request = weak.lock();
        if (!request) return;
        std::erase(*loadingRequests, request);
        if (!request->isCancelled_) request->Completed.Raise(*request);
    });
    return request;
}

Task<Ref<Tracked>> CatalogAssetRequest::task() const {
    return AwaitObject(handle_);
}

void CatalogAssetRequest::Release() {
    if (handle_.isDone() && handle_.isValid()) handle_.Release();
}

} // namespace Corvantine::AssetManagement
