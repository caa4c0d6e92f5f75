#include "shell/assets/AssetRequest.h"

#include <vector>

#include "host/core/HostLocal.h"
#include "host/core/TypeRegistry.h"

namespace Corvantine::AssetManagement {
namespace {

/// Keeps each request until its load has ended, since a request goes on when nobody keeps it. Kept by its
/// load instead, it would keep the load in turn, and neither would be freed when a host stops in the middle.
constinit HostLocal<std::vector<std::shared_ptr<AssetRequest>>> loadingRequests;

} // namespace

bool IsRegisteredAs(const Tracked& object, const std::type_info& type) {
    const TypeRegistry& types = TypeRegistry::Get();
    const TypeInfo* const wanted = types.Find(type);
    const TypeInfo* const found = types.Find(typeid(object));
    return wanted && found && found->IsA(*wanted);
}

std::shared_ptr<AssetRequest> AssetRequest::Create(AssetHandle<> handle, const std::type_info* type) {
    std::shared_ptr<AssetRequest> request(new AssetRequest(std::move(handle), type));
    loadingRequests->push_back(request);
    request->handle_.OnCompleted(request.get(), [weak = std::weak_ptr(request)] {
        const std::shared_ptr<AssetRequest> request = weak.lock();
        if (!request) return;
        std::erase(*loadingRequests, request);
        // Settled first, so that a subscriber that throws cannot leave a task waiting.
        request->isSettled_ = true;
        if (!request->isCancelled_) request->Completed.Raise(*request);
    });
    return request;
}

Ref<Tracked> AssetRequest::asset() const {
    const Ref<Tracked> loaded = handle_.object();
    if (!loaded || !type_ || IsRegisteredAs(*loaded, *type_)) return loaded;
    return {};
}

Task<Ref<Tracked>> AssetRequest::task() const {
    if (isCancelled_) return Task<Ref<Tracked>>::FromResult(Ref<Tracked>());
    if (isDone()) return Task<Ref<Tracked>>::FromResult(asset());
    return AwaitSettled(shared_from_this());
}

// The wait stays on the main thread, which is the only one that settles a request. Parked on the background
// thread it would hold up every save queued behind it, and a frame that waits for that thread to be idle
// would never end.
Task<Ref<Tracked>> AssetRequest::AwaitSettled(std::shared_ptr<const AssetRequest> request) {
    const Until settled([&] { return request->isSettled_; });
    co_await settled;
    co_return request->isCancelled_ ? Ref<Tracked>() : request->asset();
}

void AssetRequest::Release() {
    isSettled_ = true;
    if (handle_.isDone() && handle_.isValid()) handle_.Release();
}

void AssetRequest::Cancel() {
    isCancelled_ = true;
    isSettled_ = true;
}

} // namespace Corvantine::AssetManagement
