#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/assets/AssetHandle.h"
#include "host/assets/BundledAssets.h"
#include "host/assets/Catalogs.h"
#include "host/core/Ambient.h"
#include "host/core/AssetReference.h"
#include "host/scene/World.h"

/// Loads assets by key (see AssetKey.h) and owns them. Whatever goes wrong is the handle's failure.
///
/// A load or an instantiation ends within the call when its bundles are open or the provider opens them at
/// once. An asset stays while a valid handle, a live object cloned from it, or an asset that stays needs it;
/// the others are unloaded at the end of a frame in which a scene was loaded in single mode.
class AssetLibrary final : public Ambient<AssetLibrary>, public Tracked {
public:
    AssetLibrary();

    template <class T>
    AssetHandle<T> Load(std::string key) {
        return AssetHandle<T>(Load(Origin::Catalog, std::move(key), typeid(T)));
    }

    AssetHandle<Asset> Load(std::string key, const std::type_info& type) {
        return AssetHandle<Asset>(Load(Origin::Catalog, std::move(key), type));
    }

    template <class T>
    AssetHandle<T> Load(const AssetReference<T>& reference) {
        return Load<T>(reference.path());
    }

    /// Clones a template. It fails if `parent` is destroyed first. Once the clone has gone, the next
    /// unloading releases the handle.
    AssetHandle<SceneObject> Instantiate(std::string key, Ref<SceneObject> parent = {},
                                         Keep keep = Keep::LocalPlacement);

    /// Loads the scene in a later frame, or when the handle is waited for. Once the scene has gone, the next
    /// unloading releases the handle.
    AssetHandle<Scene> LoadScene(std::string key, SceneLoadMode mode = SceneLoadMode::Single);

    /// A built-in asset, by its path: "BalanceVersion". It needs no catalog, and stays for the rest of the
    /// run. Empty when there is none of that type.
    template <class T>
    Ref<T> BuiltIn(std::string path) {
        return KeepBuiltIn(std::move(path), typeid(T)).template As<T>();
    }

    template <class T>
    AssetHandle<T> LoadBuiltIn(std::string path) {
        return AssetHandle<T>(Load(Origin::BuiltIn, std::move(path), typeid(T)));
    }

    /// Like `LoadScene`, by the scene's name: "ApplicationLoading".
    AssetHandle<Scene> LoadBuiltInScene(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);

    Catalogs& catalogs() { return catalogs_; }

    // These three are the operations of `Catalogs`, as handles. After an update, loads give the new
    // catalog's assets, and those loaded before stay as they are for as long as they are needed.
    AssetHandle<> Initialize();
    AssetHandle<std::vector<std::string>> CheckForCatalogUpdates();
    AssetHandle<> UpdateCatalogs(std::vector<std::string> ids);

    /// The bundles that an asset's key or a label stands for; none when it is neither. Throws when no
    /// catalog can be read.
    std::vector<BundleLocation> Locate(std::string_view key) { return catalogs_.current()->Locate(key); }

    /// The bytes of those bundles that are neither shipped nor cached.
    AssetHandle<std::int64_t> GetDownloadSize(std::string key);

    /// Has the provider fetch and open those bundles.
    AssetHandle<> DownloadDependencies(std::string key);

    void SetProvider(std::unique_ptr<BundleProvider> provider) { provider_ = std::move(provider); }

    std::size_t liveHandleCount() const;
    std::size_t loadedAssetCount() const;

    /// Unloads what nothing needs at the end of this frame, as a single-mode scene load does.
    void RequestUnloadUnused() { isUnloadDue_ = true; }

    /// The host calls this after the frame's destruction.
    void UnloadUnusedIfDue();

private:
    enum class Origin { BuiltIn, Catalog };
    using Operation = std::shared_ptr<AssetOperation>;

    AssetHandle<> Load(Origin origin, std::string key, const std::type_info& type);
    Ref<Tracked> KeepBuiltIn(std::string path, const std::type_info& type);

    /// Makes a handle for `work`, a coroutine of this class that takes the operation first.
    template <class Work, class... Arguments>
    AssetHandle<> Start(Work work, Arguments... arguments);

    Task<AssetResult> RunLoad(Operation operation, Origin origin, std::string key,
                              const std::type_info* type);
    Task<AssetResult> RunInstantiate(Operation operation, std::string key,
                                     std::optional<Ref<SceneObject>> parent, Keep keep);
    Task<AssetResult> RunLoadScene(Operation operation, Origin origin, std::string key, SceneLoadMode mode);
    Task<AssetResult> RunInitialize(Operation operation);
    Task<AssetResult> RunCheck(Operation operation);
    Task<AssetResult> RunUpdate(Operation operation, std::vector<std::string> ids);
    Task<AssetResult> RunMeasure(Operation operation, std::string key);
    Task<AssetResult> RunDownload(Operation operation, std::string key);
    Task<> OpenBundles(Operation operation, std::shared_ptr<CatalogAssets> store, std::string key);

    std::shared_ptr<CatalogAssets> CurrentStore();
    AssetStore::AssetSet NeededAssets() const;

    Catalogs catalogs_;
    std::unique_ptr<BundleProvider> provider_ = std::make_unique<DefaultBundleProvider>();

    BuiltInAssets builtIn_;
    AssetStore::AssetSet keptBuiltIn_;

    /// The newest last. The others belong to earlier catalogs, and go with their last asset.
    std::vector<std::shared_ptr<CatalogAssets>> stores_;

    /// Every operation that is running or has a valid handle, among some that are finished with.
    std::vector<Operation> operations_;
    bool isUnloadDue_ = false;
};
