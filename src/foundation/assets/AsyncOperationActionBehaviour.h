#pragma once

#include <memory>

#include "foundation/assets/AsyncOperationAction.h"
#include "host/scene/Component.h"

class Image;

namespace Corvantine::AssetManagement::UI {

/// Keeps an asset loaded for as long as its own object lives. It goes when somebody else releases the action.
class AsyncOperationActionBehaviour : public Component {
public:
    std::shared_ptr<AsyncOperationAction> Initialize(AssetHandle<> handle);

    const std::shared_ptr<IAsyncOperationAction>& operationAction() const { return operationAction_; }

private:
    void OnDestroy() override;
    void OnReleased();

    std::shared_ptr<IAsyncOperationAction> operationAction_;
};

/// Keeps one image's sprite loaded, until the image is given another.
class AsyncOperationActionImageBehaviour final : public AsyncOperationActionBehaviour {
public:
    std::shared_ptr<AsyncOperationAction> Initialize(Ref<Image> image, AssetHandle<> handle);

private:
    Ref<Image> image_;
};

/// Has the handle released when the object is destroyed.
std::shared_ptr<AsyncOperationAction> AttachAsyncAction(SceneObject& object, AssetHandle<> handle);

} // namespace Corvantine::AssetManagement::UI
