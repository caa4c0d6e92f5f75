#include "shell/assets/CatalogAssetRequest.h"

namespace Corvantine::AssetManagement {
namespace {

Task<Ref<Tracked>> AwaitObject(AssetHandle<> handle) {
    co_await handle;
    co_return handle.object();
}

} // namespace

std::shared_ptr<CatalogAssetRequest> CatalogAssetRequest::Create(AssetHandle<> handle) {
    std::shared_ptr<CatalogAssetRequest> request(new CatalogAssetRequest(std::move(handle)));
    // The handler keeps the request alive until the load has ended: a request goes on when nobody keeps it.
    request->handle_.OnCompleted(request.get(), [request] {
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
