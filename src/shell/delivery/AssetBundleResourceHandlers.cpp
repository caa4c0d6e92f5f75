/*
 * Gets asset bundles from files, asset packs and web addresses. `BeginOperation` stores the
 * request and its callback, then passes the address to `BeginPathOperation`, which each kind of
 * handler fills in its own way. The different ways meet again in `Finish`, which sets the progress
 * to 1 and calls back with a bundle or a failure. A web request that fails goes round again
 * through `MakeRequest` until its retries are used up, and only then reaches `Finish`.
 */
#include "shell/delivery/AssetBundleResourceHandlers.h"

#include <fmt/format.h>

#include "host/assets/AssetException.h"
#include "host/assets/Catalogs.h"
#include "host/assets/bundles/BundleCache.h"
#include "host/core/Log.h"
#include "host/platform/Files.h"
#include "host/platform/Platform.h"
#include "shell/delivery/CatalogAssetDelivery.h"

namespace Corvantine::AssetDelivery {
namespace {

std::optional<std::uint32_t> ChecksumOf(const BundleOptions& options) {
    return options.checksum;
}

} // namespace

void AssetBundleResourceHandlerBase::BeginOperation(std::shared_ptr<BundleRequest> request,
                                                    HandlerCallback callback) {
    // Both are stored before the load begins, because it reads its options from the request and
    // may finish inside this very call.
    provideHandle_ = std::move(request);
    completedCallback_ = std::move(callback);
    BeginPathOperation(provideHandle_->location().address);
}

void AssetBundleResourceHandlerBase::Finish(AssetBundle::Pointer bundle, std::exception_ptr failure) {
    if (!bundle && !failure) failure = std::make_exception_ptr(AssetException("Assetbundle failed to load."));
    progress_ = 1;
    // The callback is taken out of the member before it runs. A second `Finish` therefore finds
    // none to call, and the function being run stays alive even if it lets go of this handler.
    if (completedCallback_) std::exchange(completedCallback_, nullptr)(*this, std::move(bundle), failure);
}

void AssetBundleResourceHandlerBase::Fail(const std::string& message) {
    Finish(nullptr, std::make_exception_ptr(AssetException(message)));
}

bool LocalSyncAssetBundleResourceHandler::IsValidPath(const std::string& path) const {
    return Platform::Get().files->Exists(path);
}

void LocalSyncAssetBundleResourceHandler::BeginPathOperation(const std::string& path) {
    try {
        Finish(AssetBundle::FromFile(path, ChecksumOf(options())));
    } catch (const Exception&) {
        // The error reaches the caller through the callback, as it does for the asynchronous
        // handlers, and does not leave `BeginOperation`.
        Finish(nullptr, std::current_exception());
    }
}

bool LocalAsyncAssetBundleResourceHandler::IsValidPath(const std::string& path) const {
    return Platform::Get().files->Exists(path);
}

void LocalAsyncAssetBundleResourceHandler::BeginPathOperation(const std::string& path) {
    Load(path);
}

// The path is taken by value, so that the coroutine has its own copy; a reference could outlive
// its string once the coroutine is suspended.
Task<> LocalAsyncAssetBundleResourceHandler::Load(std::string path) {
    const Task<AssetBundle::Pointer> loading = AssetBundle::FromFileAsync(path, ChecksumOf(options()));
    co_await loading;
    loading.failure() ? Finish(nullptr, loading.failure()) : Finish(loading.TakeResult());
}

// If the content folder is "/data", then "/data/levels.bundle" passes when "levels" is a pack,
// while "/data/levels.txt" does not. The folder is compared as text, so the path must spell it
// just as `runtimePath()` does.
bool AssetPackAssetBundleResourceHandlerBase::IsValidPath(const std::string& path) const {
    const std::filesystem::path file(path);
    const std::string runtime = Catalogs::runtimePath().string();
    return path.starts_with(runtime) && file.extension() == ".bundle" &&
           CatalogAssetDelivery::IsPack(file.stem().string());
}

// The pack is named after the file, without folder and extension: "/data/levels.bundle" asks for
// "levels".
void AssetPackAssetBundleResourceHandlerBase::BeginPathOperation(const std::string& path) {
    BeginOperationImpl(std::filesystem::path(path).stem().string());
}

void AssetPackSyncAssetBundleResourceHandler::BeginOperationImpl(const std::string& assetPackName) {
    playAssetPackRequest_ = AssetPackStore::Get().Retrieve(assetPackName);
    // This handler does not wait: a pack whose retrieval is still under way counts as a failure.
    if (!playAssetPackRequest_->isDone())
        return Fail("Asset Pack was not retrieved Synchronously: '" + assetPackName + "'.");
    if (playAssetPackRequest_->status != AssetPackStatus::Available)
        return Fail(fmt::format("Error downloading error pack: {}", playAssetPackRequest_->error));
    const AssetPackLocation& location = playAssetPackRequest_->location;
    try {
        // The location names a file and an offset in it, so the bundle need not begin at the
        // file's first byte.
        Finish(AssetBundle::FromFile(location.path, ChecksumOf(options()), location.offset));
    } catch (const Exception&) {
        Finish(nullptr, std::current_exception());
    }
}

float AssetPackAsyncAssetBundleResourceHandler::PercentComplete() const {
    const float download = playAssetPackRequest_ ? playAssetPackRequest_->downloadProgress : 0;
    // Download and load count for half each. `progress_` goes from 0 to 1 only in `Finish`, so a
    // full download reads (1 + 0) / 2 = 0.5 until the bundle has loaded.
    return (download + progress_) / 2;
}

void AssetPackAsyncAssetBundleResourceHandler::BeginOperationImpl(const std::string& assetPackName) {
    playAssetPackRequest_ = AssetPackStore::Get().Retrieve(assetPackName);
    Load();
}

Task<> AssetPackAsyncAssetBundleResourceHandler::Load() {
    const std::shared_ptr<AssetPackRequest>& request = playAssetPackRequest_;
    const Until retrieved([&request] { return request->isDone(); });
    co_await retrieved;
    // The error is tested before the status, so that its code is what gets reported when there is
    // one.
    if (request->error != 0) co_return Fail(fmt::format("Error downloading error pack: {}", request->error));
    if (request->status != AssetPackStatus::Available)
        co_return Fail(fmt::format("Error downloading status: {}", static_cast<int>(request->status)));
    const AssetPackLocation location = request->location;
    const Task<AssetBundle::Pointer> loading =
        AssetBundle::FromFileAsync(location.path, ChecksumOf(options()), location.offset);
    co_await loading;
    loading.failure() ? Finish(nullptr, loading.failure()) : Finish(loading.TakeResult());
}

void WebRequestAssetBundleResourceHandlerBase::BeginPathOperation(const std::string&) {
    BeginOperationImpl(MakeRequest());
}

// The function may be called after a wait in the queue, so it holds a copy of the location.
// Progress can arrive when the handler has gone, which is why `self` is tested before use.
WebRequestQueueOperation::Send WebRequestAssetBundleResourceHandlerBase::MakeRequest() {
    // The cache applies the options' time-out and redirect limit, and keeps a bundle that has a hash.
    return [location = provideHandle_->location(), self = Ref(this)] {
        return BundleCache::Get().Download(location, [self](float arrived) {
            if (self) self->progress_ = arrived;
        });
    };
}

void WebRequestAssetBundleResourceHandlerBase::OnRequestCompleted(const Task<AssetBundle::Pointer>& request) {
    if (!request.failure()) return Finish(request.TakeResult());
    const std::string& address = provideHandle_->location().address;
    const std::string error = MessageOf(request.failure());
    // With a `retryCount` of 2, the failures at `retries_` 0 and 1 each start another request and
    // the next one is final, which makes three requests at most.
    if (retries_ < options().retryCount) {
        Log::Warning("Web request {} failed with error '{}', retrying ({}/{})...", address, error, retries_,
                     options().retryCount);
        ++retries_;
        // Goes through the virtual method, so the asynchronous handler puts the retry in the queue
        // like a first request.
        return BeginOperationImpl(MakeRequest());
    }
    // The cause goes along, so that a cache that cannot be written still reads as trouble with the disk.
    Finish(nullptr,
           std::make_exception_ptr(AssetException(
               "RemoteAssetBundleProvider unable to load from url " + address + ", result='" + error + "'.",
               request.failure())));
}

void WebRequestSyncAssetBundleResourceHandler::BeginOperationImpl(WebRequestQueueOperation::Send send) {
    // Sends at once, without going through `WebRequestQueue`.
    send().Then(this, [this](const Task<AssetBundle::Pointer>& request) { OnRequestCompleted(request); });
}

void WebRequestAsyncAssetBundleResourceHandler::BeginOperationImpl(WebRequestQueueOperation::Send send) {
    webRequestQueueOperation_ = WebRequestQueue::QueueRequest(std::move(send));
    const auto follow = [this](const Task<AssetBundle::Pointer>& sent) {
        sent.Then(this, [this](const Task<AssetBundle::Pointer>& request) { OnRequestCompleted(request); });
    };
    // The queue may have sent the request before `OnComplete` could be set, so a result that is
    // already there is followed directly. That result is itself a task, and `follow` waits for it
    // to end.
    if (webRequestQueueOperation_->isDone()) {
        follow(*webRequestQueueOperation_->result);
    } else {
        webRequestQueueOperation_->OnComplete = follow;
    }
}

} // namespace Corvantine::AssetDelivery
