#pragma once

#include <string>

#include "foundation/Names.h"
#include "foundation/actions/IGameAction.h"

class Scene;

namespace Corvantine::AssetManagement {
class IAssetRequest;
}

/// Loads a scene in place of the present one, and ends once its controller has the locator.
class LoadSceneGameAction final : public IGameAction {
public:
    explicit LoadSceneGameAction(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    Event<const std::shared_ptr<Corvantine::AssetManagement::IAssetRequest>&> StartEvent;

    void Start(IServiceLocator& serviceLocator) override;

private:
    void OnSceneLoaded(Scene& scene);

    std::string sceneName_;
    Ref<IServiceLocator> serviceLocator_;
};
