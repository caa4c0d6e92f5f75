/*
 * Ties the release of a handle to the life of a component. Destroying the component releases the
 * action, and a release from elsewhere destroys the component. Each path empties
 * `operationAction_` and unsubscribes first, so neither sets off the other.
 */
#include "foundation/assets/AsyncOperationActionBehaviour.h"

#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Image.h"

namespace Corvantine::AssetManagement::UI {

std::shared_ptr<AsyncOperationAction> AsyncOperationActionBehaviour::Initialize(AssetHandle<> handle) {
    const auto action = AsyncOperationAction::Create(std::move(handle));
    action->Released.Subscribe(this, &AsyncOperationActionBehaviour::OnReleased);
    operationAction_ = action;
    return action;
}

void AsyncOperationActionBehaviour::OnDestroy() {
    if (const auto action = std::exchange(operationAction_, nullptr)) {
        // Must come before `Release`, which raises `Released` at once for a finished load;
        // `OnReleased` would then find the field empty.
        action->Released.Unsubscribe(this);
        action->Release();
    }
}

void AsyncOperationActionBehaviour::OnReleased() {
    std::exchange(operationAction_, nullptr)->Released.Unsubscribe(this);
    DestroyComponent();
}

std::shared_ptr<AsyncOperationAction> AsyncOperationActionImageBehaviour::Initialize(Ref<Image> image,
                                                                                     AssetHandle<> handle) {
    for (const auto& other : object().GetComponents<AsyncOperationActionImageBehaviour>()) {
        // Runs while the `image_` of a newly added behaviour is still empty, so it does not match
        // itself when given a real image.
        if (other->image_ == image) other->DestroyComponent();
    }
    image_ = image;
    return AsyncOperationActionBehaviour::Initialize(std::move(handle));
}

std::shared_ptr<AsyncOperationAction> AttachAsyncAction(SceneObject& object, AssetHandle<> handle) {
    return object.AddComponent<AsyncOperationActionBehaviour>()->Initialize(std::move(handle));
}

} // namespace Corvantine::AssetManagement::UI
