#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "foundation/assets/IAssetRequest.h"
#include "host/core/Routine.h"
#include "host/scene/World.h"

namespace Corvantine::AssetManagement {

class IAssetDownloadRequest;

enum class LoadFailedCause { IOException, Other };

/// The game's one door to its content. Assets go by their path ("BalanceData/DescriptionLinker") and scenes
/// by their name ("MainMenu").
class IAssetManager {
public:
    virtual ~IAssetManager() = default;

    /// The bundle update is over. Of its failures, only those of the disk get this far.
    Event<bool> LoadCompletedEvent;
    Event<const std::shared_ptr<IAssetDownloadRequest>&> DownloadingEvent;

    /// Raised for every failed update, ahead of `LoadCompletedEvent`.
    Event<LoadFailedCause> LoadFailedEvent;

    /// True until the bundles are loaded, and again while a newer balance version is pending.
    virtual bool canUpdateAssetBundles() const = 0;

    /// The balance version.
    virtual int loadedVersion() const = 0;
    virtual void SetLatestVersion(int version) = 0;

    virtual bool isReady() const = 0;
    virtual float downloadProgress() const = 0;

    /// Each of these routines throws when the update fails for any cause but the disk. The first starts from
    /// an empty cache.
    virtual Routine ForceUpdateAssetBundles() = 0;
    virtual Routine LoadOrUpdateAssetBundles() = 0;

    /// In single mode, before it returns.
    virtual void LoadScene(const std::string& name) = 0;
    virtual std::shared_ptr<IAssetRequest> LoadSceneAsync(const std::string& name,
                                                          SceneLoadMode mode = SceneLoadMode::Single) = 0;

    /// The asset stays for the rest of the run. Throws `AssetNotFoundException`.
    template <class T>
    Ref<T> LoadAsset(const std::string& path) {
        return LoadAssetOfType(path, typeid(T)).template As<T>();
    }

    /// The asset stays until the request is released.
    template <class T>
    AssetRequestOf<T> LoadAssetAsync(const std::string& name) {
        return AssetRequestOf<T>(LoadAssetOfTypeAsync(name, typeid(T)));
    }

    /// Clones a template, which is released with the clone. It hands out no services. Throws
    /// `AssetNotFoundException`.
    virtual Ref<SceneObject> InstantiateObject(const std::string& name, Ref<SceneObject> parent = {},
                                               bool worldPositionStays = false) = 0;

    template <class T>
    Ref<T> InstantiateObject(const std::string& name, Ref<SceneObject> parent = {},
                             bool worldPositionStays = false) {
        return InstantiateObject(name, parent, worldPositionStays)->template GetComponent<T>();
    }

    /// The caller releases the request.
    virtual AssetRequestOf<SceneObject> InstantiateAsync(const std::string& name,
                                                         Ref<SceneObject> parent = {},
                                                         bool worldPositionStays = false) = 0;

private:
    virtual Ref<Asset> LoadAssetOfType(const std::string& path, const std::type_info& type) = 0;
    virtual std::shared_ptr<IAssetRequest> LoadAssetOfTypeAsync(const std::string& name,
                                                                const std::type_info& type) = 0;
};

} // namespace Corvantine::AssetManagement
