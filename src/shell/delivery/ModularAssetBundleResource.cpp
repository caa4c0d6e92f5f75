/*
 * Answers a bundle request from the cache, else through the first handler that accepts its
 * location, else with an error. The handler's answer comes back through OnCompleted, which caches
 * the bundle and completes the request. In between, the set of running resources keeps this object
 * alive, because the callback holds only a bare pointer to it.
 */
#include "shell/delivery/ModularAssetBundleResource.h"

#include <set>

#include <fmt/format.h>

#include "host/assets/AssetException.h"
#include "host/core/HostLocal.h"
#include "shell/delivery/AssetBundleCache.h"

namespace Corvantine::AssetDelivery {
namespace {

/// The resources whose handler has yet to answer. They go with the host, also when no answer ever comes, as
/// for a download that the quit abandons.
constinit HostLocal<std::set<std::shared_ptr<ModularAssetBundleResource>>> running;

} // namespace

void ModularAssetBundleResource::Start() {
    const BundleOptions& options = provideHandle_->location().options;
    if (AssetBundle::Pointer cached = AssetBundleCache::Find(options.name, options.hash)) {
        assetBundle_ = cached;
        return provideHandle_->Complete(std::move(cached));
    }
    for (const auto& handler : modules_) {
        if (!handler->CanBeginOperation(*provideHandle_)) continue;
        // Done only after a handler has accepted, so a request that none can serve leaves the
        // cache as it was.
        AssetBundleCache::TryUnloadBundle(options.name);
        activeHandler_ = handler.get();
        provideHandle_->SetProgressSource([handler = handler.get()] { return handler->PercentComplete(); });
        // Must come before BeginOperation, since a synchronous handler may answer within that
        // call. OnCompleted would then erase nothing, and a later insert would keep the resource
        // until the host goes.
        running->insert(shared_from_this());
        handler->BeginOperation(
            provideHandle_,
            [this](IAssetBundleResourceHandler& answering, AssetBundle::Pointer bundle,
                   std::exception_ptr failure) { OnCompleted(answering, std::move(bundle), failure); });
        return;
    }
    provideHandle_->Complete(
        nullptr, std::make_exception_ptr(AssetException(fmt::format(
                     "Invalid path in AssetBundleProvider: '{}'.", provideHandle_->location().address))));
}

void ModularAssetBundleResource::OnCompleted(IAssetBundleResourceHandler& handler,
                                             AssetBundle::Pointer bundle, std::exception_ptr failure) {
    // Erasing may drop the last other reference to this object, so this one keeps it and its
    // members alive to the end of the method.
    const std::shared_ptr<ModularAssetBundleResource> self = shared_from_this();
    running->erase(self);
    activeHandler_ = &handler;
    assetBundle_ = bundle;
    // Only a bundle that was loaded is cached, so a failed request can be tried again. The entry
    // is made before the request completes, so that code run by the completion already finds it.
    if (bundle) {
        const BundleOptions& options = provideHandle_->location().options;
        AssetBundleCache::assetBundles()[options.name] = {options.name, options.hash, options.checksum,
                                                          bundle};
    }
    provideHandle_->Complete(std::move(bundle), failure);
}

} // namespace Corvantine::AssetDelivery
