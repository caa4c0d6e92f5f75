/*
 * Serves each bundle request through a new ModularAssetBundleResource, whose handlers are chosen
 * by one flag kept per host. The flag starts as synchronous and is set through the provider or
 * through AssetDeliveryProxy, which forwards to it. It is read once for each request, so a change
 * affects later requests, while those already started keep the handlers they have.
 */
#include "shell/delivery/AssetPackBundleSyncProvider.h"

#include "host/core/HostLocal.h"
#include "shell/delivery/CatalogAssetDelivery.h"
#include "shell/delivery/DownloadSizeAsyncOperation.h"
#include "shell/delivery/IAssetDeliveryProxy.h"
#include "shell/delivery/ModularAssetBundleResource.h"

namespace Corvantine::AssetDelivery {
namespace {

struct Mode {
    bool isSynchronous = true;
};

constinit HostLocal<Mode> mode;

std::vector<std::unique_ptr<IAssetBundleResourceHandler>> HandlersOfMode() {
    std::vector<std::unique_ptr<IAssetBundleResourceHandler>> handlers;
    // The order decides who serves a request: the resource takes the first handler that accepts
    // it, so a local file wins over a pack and a pack over the web. The jar handler is in the
    // asynchronous list alone.
    if (mode->isSynchronous) {
        handlers.push_back(std::make_unique<LocalSyncAssetBundleResourceHandler>());
        handlers.push_back(std::make_unique<AssetPackSyncAssetBundleResourceHandler>());
        handlers.push_back(std::make_unique<WebRequestSyncAssetBundleResourceHandler>());
    } else {
        handlers.push_back(std::make_unique<LocalAsyncAssetBundleResourceHandler>());
        handlers.push_back(std::make_unique<AssetPackAsyncAssetBundleResourceHandler>());
        handlers.push_back(std::make_unique<JarAsyncAssetBundleResourceHandler>());
        handlers.push_back(std::make_unique<WebRequestAsyncAssetBundleResourceHandler>());
    }
    return handlers;
}

} // namespace

bool AssetPackBundleSyncProvider::handleSynchronously() {
    return mode->isSynchronous;
}

void AssetPackBundleSyncProvider::SetHandleSynchronously(bool handleSynchronously) {
    mode->isSynchronous = handleSynchronously;
}

void AssetPackBundleSyncProvider::Provide(std::shared_ptr<BundleRequest> request) {
    // The resource must be owned by a shared pointer, because Start calls shared_from_this. This
    // one ends with the statement; a resource still waiting for its handler lives on in the set
    // that Start put it in.
    std::make_shared<ModularAssetBundleResource>(HandlersOfMode(), std::move(request))->Start();
}

void AssetDeliveryProxy::SetHandleSynchronously(bool handleSynchronously) {
    AssetPackBundleSyncProvider::SetHandleSynchronously(handleSynchronously);
}

std::shared_ptr<DownloadSizeAsyncOperation> AssetDeliveryProxy::GetDownloadSizeAsync(
    const std::string& label) {
    return CatalogAssetDelivery::GetDownloadSizeAsync({label});
}

} // namespace Corvantine::AssetDelivery
