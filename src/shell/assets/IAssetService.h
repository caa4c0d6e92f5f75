#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "foundation/assets/IAssetRequest.h"
#include "host/scene/World.h"

class Asset;
class SceneObject;

namespace Corvantine::AssetManagement {

/// Loads and clones by name, for the asset manager.
class IAssetService {
public:
    virtual ~IAssetService() = default;

    /// Waits for the asset, which stays for the rest of the run. Throws `AssetNotFoundException`.
    virtual Ref<Asset> LoadAsset(const std::string& name, const std::type_info& type) = 0;
    virtual std::shared_ptr<IAssetRequest> LoadAssetAsync(const std::string& name,
                                                          const std::type_info& type) = 0;

    /// Waits for the scene, in single mode. Throws `AssetNotFoundException`.
    virtual void LoadScene(const std::string& name) = 0;
    virtual std::shared_ptr<IAssetRequest> LoadSceneAsync(const std::string& name, SceneLoadMode mode) = 0;

    /// Waits for the clone, with which the template is released. Throws `AssetNotFoundException`.
    virtual Ref<SceneObject> Instantiate(const std::string& name, Ref<SceneObject> parent,
                                         bool worldPositionStays) = 0;

    /// The caller releases the request.
    virtual std::shared_ptr<IAssetRequest> InstantiateAsync(const std::string& name, Ref<SceneObject> parent,
                                                            bool worldPositionStays) = 0;

    virtual void Destroy() = 0;
};

} // namespace Corvantine::AssetManagement
