/*
 * Passes catalog and loading calls on to the one shared asset library, and hands the library's own
 * handles back to the caller. The exception is the two-argument InitializeAsync, which names the
 * content server, starts the library and may then point its catalogs at a newer balance version.
 * The proxy keeps no handles, so giving one back through Release is up to the caller.
 */
#include "shell/assets/AssetCatalogProxy.h"

#include "host/assets/AssetLibrary.h"

namespace Corvantine::AssetManagement {
namespace {

AssetLibrary& library() {
    return AssetLibrary::Get();
}

} // namespace

AssetHandle<Scene> AssetCatalogProxy::LoadSceneAsync(const std::string& key, SceneLoadMode mode) {
    return library().LoadScene(key, mode);
}

AssetHandle<Asset> AssetCatalogProxy::LoadAssetAsync(const std::string& key, const std::type_info& type) {
    return library().Load(key, type);
}

AssetHandle<SceneObject> AssetCatalogProxy::InstantiateAsync(const std::string& key, Ref<SceneObject> parent,
                                                             bool instantiateInWorldSpace) {
    return library().Instantiate(key, parent,
                                 instantiateInWorldSpace ? Keep::WorldPlacement : Keep::LocalPlacement);
}

AssetHandle<> AssetCatalogProxy::InitializeAsync() {
    return library().Initialize();
}

void AssetCatalogProxy::Release(const AssetHandle<>& handle) {
    // An invalid handle is skipped, so a caller need not check before giving one back.
    if (handle.isValid()) handle.Release();
}

AssetHandle<std::int64_t> AssetCatalogProxy::GetDownloadSizeAsync(const std::string& key) {
    return library().GetDownloadSize(key);
}

AssetHandle<> AssetCatalogProxy::DownloadDependenciesAsync(const std::string& key) {
    return library().DownloadDependencies(key);
}

AssetHandle<std::vector<std::string>> AssetCatalogProxy::CheckForCatalogUpdates() {
    return library().CheckForCatalogUpdates();
}

AssetHandle<> AssetCatalogProxy::UpdateCatalogs(std::vector<std::string> ids) {
    return library().UpdateCatalogs(std::move(ids));
}

AssetHandle<> AssetCatalogProxy::InitializeAsync(const std::string& current, const std::string& pending) {
    Catalogs& catalogs = library().catalogs();
    // The server has to be named before Initialize starts, or the library would start without it.
    if (!serverAddress_.empty()) catalogs.SetServer(serverAddress_, current);
    const AssetHandle<> initializing = library().Initialize();
    // Without both versions there is nothing to swap, and the handle goes back while it may still
    // be running. An empty `current` must not reach the loop: it would be found at position 0 and
    // put `pending` in front of the address.
    if (pending.empty() || current.empty()) return initializing;

    // The catalog of a newer balance version lies beside the current one's on the server.
    initializing.WaitForCompletion();
    if (initializing.status() != AssetStatus::Succeeded) return initializing;
    for (CatalogLocator& locator : catalogs.locators()) {
        std::string& address = locator.remoteHashLocation;
        const std::size_t at = address.find(current);
        // A catalog with no local hash, or whose address does not contain the current version,
        // keeps its address.
        if (locator.localHash.empty() || at == std::string::npos) continue;
        // With current "1.4.7" and pending "1.4.9", an address ending in "/1.4.7/main.hash" now
        // ends in "/1.4.9/main.hash". Just the first occurrence is replaced.
        address.replace(at, current.size(), pending);
    }
    return initializing;
}

void AssetCatalogProxy::ClearCatalogs() {
    library().catalogs().ClearDownloaded();
}

} // namespace Corvantine::AssetManagement
