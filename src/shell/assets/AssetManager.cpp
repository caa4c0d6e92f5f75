/*
 * Joins the asset service and the bundle service into one manager and builds the one that the game
 * uses. The constructor relays the bundle service's events, so subscribers need to know the
 * manager alone. The factory installs the bundle provider, reads the build's balance version and
 * then creates both services.
 */
#include "shell/assets/AssetManager.h"

#include "host/assets/AssetLibrary.h"
#include "host/core/Log.h"
#include "shell/assets/CatalogAssetBundleService.h"
#include "shell/assets/CatalogAssetService.h"
#include "shell/delivery/AssetPackBundleSyncProvider.h"
#include "shell/settings/GameConstants.h"

namespace Corvantine::AssetManagement {

AssetManager::AssetManager(std::unique_ptr<IAssetService> assetService,
                           std::unique_ptr<IAssetBundleService> bundleService)
    : assetService_(std::move(assetService)), bundleService_(std::move(bundleService)) {
    // Capturing `this` holds because the manager owns the service that raises these events.
    bundleService_->LoadCompletedEvent.Subscribe(this,
                                                 [this](bool success) { LoadCompletedEvent.Raise(success); });
    bundleService_->DownloadingEvent.Subscribe(
        this,
        [this](const std::shared_ptr<IAssetDownloadRequest>& request) { DownloadingEvent.Raise(request); });
    bundleService_->LoadFailedEvent.Subscribe(
        this, [this](LoadFailedCause cause) { LoadFailedEvent.Raise(cause); });
}

void AssetManager::Dispose() {
    // The destructor calls this again after an explicit Dispose, and the flag keeps the services
    // from being destroyed twice.
    if (std::exchange(isDisposed_, true)) return;
    assetService_->Destroy();
    bundleService_->Destroy();
}

std::unique_ptr<AssetManager> CreateCatalogAssetManager() {
    AssetLibrary& library = AssetLibrary::Get();
    library.SetProvider(std::make_unique<AssetDelivery::AssetPackBundleSyncProvider>());

    const std::string path(GameConstants::BALANCE_VERSION_DESCRIPTION_FILE);
    Ref<BalanceVersionDescription> description;
    try {
        // A failed read is logged and leaves the description empty, so the game still starts.
        description = library.BuiltIn<BalanceVersionDescription>(path);
    } catch (const Exception& failure) {
        Log::Warning("[AssetManager.CreateCatalogAssetManager] {} cannot be read: {}", path, failure.what());
    }
    // A build without one has no balance version of its own, as a description that does not set it.
    const BalanceVersionDescription unset;
    // The bundle service copies just the number out of the description, so passing the local
    // `unset` is fine. Its balance version is -1.
    return std::make_unique<AssetManager>(
        std::make_unique<CatalogAssetService>(),
        std::make_unique<CatalogAssetBundleService>(description ? *description : unset));
}

} // namespace Corvantine::AssetManagement
