#include "shell/delivery/ModularAssetBundleResource.h"

#include <fmt/format.h>

#include "host/assets/AssetException.h"
#include "shell/delivery/AssetBundleCache.h"

namespace Corvantine::AssetDelivery {

void ModularAssetBundleResource::Start() {
    const BundleOptions& options = provideHandle_->location().options;
    if (AssetBundle::Pointer cached = AssetBundleCache::Find(options.name, options.hash)) {
        assetBundle_ = cached;
        return provideHandle_->Complete(std::move(cached));
    }
    for (const auto& handler : modules_) {
        if (!handler->CanBeginOperation(*provideHandle_)) continue;
        AssetBundleCache::TryUnloadBundle(options.name);
        activeHandler_ = handler.get();
        provideHandle_->SetProgressSource([handler = handler.get()] { return handler->PercentComplete(); });
        // The resource lasts until its handler has answered.
        handler->BeginOperation(provideHandle_, [self = shared_from_this()](
                                                    IAssetBundleResourceHandler& answering,
                                                    AssetBundle::Pointer bundle, std::exception_ptr failure) {
            self->OnCompleted(answering, std::move(bundle), failure);
        });
        return;
    }
    provideHandle_->Complete(
        nullptr, std::make_exception_ptr(AssetException(fmt::format(
                     "Invalid path in AssetBundleProvider: '{}'.", provideHandle_->location().address))));
}

void ModularAssetBundleResource::OnCompleted(IAssetBundleResourceHandler& handler,
                                             AssetBundle::Pointer bundle, std::exception_ptr failure) {
    activeHandler_ = &handler;
    assetBundle_ = bundle;
    if (bundle) {
        const BundleOptions& options = provideHandle_->location().options;
        AssetBundleCache::assetBundles()[options.name] = {options.name, options.hash, options.checksum,
                                                          bundle};
    }
    provideHandle_->Complete(std::move(bundle), failure);
}

} // namespace Corvantine::AssetDelivery
