/*
 * Brings requests to their end through `Complete`, which takes them once from pending to either a
 * bundle or a failure. `Provide` opens files within the call and leaves web addresses to a
 * coroutine that can finish later. Meanwhile `progress` asks a function that reads what the
 * download last reported.
 */
#include "host/assets/bundles/BundleProvider.h"

#include "host/assets/AssetException.h"
#include "host/assets/bundles/BundleCache.h"

namespace {

Task<> DownloadWithRetries(std::shared_ptr<BundleRequest> request) {
    // Starts at 0 and is shared by the request and the download, so neither depends on the other's
    // lifetime.
    const auto fraction = std::make_shared<float>();
    request->SetProgressSource([fraction] { return *fraction; });

    std::exception_ptr failure;
    // The first attempt is not a retry: a `retryCount` of 2 allows three downloads, and 0 allows
    // one.
    for (int retries = 0; retries <= request->location().options.retryCount; ++retries) {
        const auto download = BundleCache::Get().Download(request->location(),
                                                          [fraction](float arrived) { *fraction = arrived; });
        // Waits for the end without awaiting the download itself, so a failure is read as a value
        // and the loop can go on.
        const Until ended([&] { return download.isDone(); });
        co_await ended;
        failure = download.failure();
        if (!failure) co_return request->Complete(download.TakeResult());
    }
    request->Complete(nullptr, failure);
}

} // namespace

void BundleRequest::Complete(AssetBundle::Pointer bundle, std::exception_ptr failure) {
    if (isDone()) return;
    bundle_ = std::move(bundle);
    if (!bundle_) {
        // A null bundle without a reason gets one here; otherwise the request would never count as
        // done.
        failure_ = failure
                       ? failure
                       : std::make_exception_ptr(AssetException("No bundle came from " + location_.address));
    }
    // Also lets go of whatever the function has captured.
    progressSource_ = nullptr;
}

void BundleRequest::SetProgressSource(std::function<float()> source) {
    if (!isDone()) progressSource_ = std::move(source);
}

float BundleRequest::progress() const {
    return isDone() ? 1 : progressSource_ ? progressSource_() : 0;
}

void DefaultBundleProvider::Provide(std::shared_ptr<BundleRequest> request) {
    const BundleLocation& location = request->location();
    if (location.isRemote()) {
        DownloadWithRetries(request);
        return;
    }
    try {
        request->Complete(AssetBundle::FromFile(location.address, location.options.checksum));
    } catch (const AssetException&) {
        request->Complete(nullptr, std::current_exception());
    }
}
