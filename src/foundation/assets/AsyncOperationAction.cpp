/*
 * Holds a loaded handle and releases it once, whichever of `Release` and the end of the load comes
 * last. `Release` before the end only sets a flag, which `FollowLoad` acts on.
 */
#include "foundation/assets/AsyncOperationAction.h"

namespace Corvantine::AssetManagement::UI {

std::shared_ptr<AsyncOperationAction> AsyncOperationAction::Create(AssetHandle<> handle) {
    const std::shared_ptr<AsyncOperationAction> action(new AsyncOperationAction(std::move(handle)));
    FollowLoad(action);
    return action;
}

void AsyncOperationAction::Release() {
    isReleased_ = true;
    if (isCompleted()) ReleaseHandle();
}

Task<> AsyncOperationAction::FollowLoad(std::shared_ptr<AsyncOperationAction> action) {
    // Without this frame's wait, a finished handle could raise `Completed` before the caller of
    // `Create` had subscribed.
    if (action->isCompleted()) co_await NextFrame();
    co_await action->handle_;
    if (action->isReleased_) {
        action->ReleaseHandle();
    } else {
        action->Completed.Raise(action->handle_);
    }
}

void AsyncOperationAction::ReleaseHandle() {
    // `Release` may be called again, and `FollowLoad` may also get here; the flag lets one call
    // through.
    if (!std::exchange(holdsReference_, false)) return;
    handle_.Release();
    Released.Raise();
}

} // namespace Corvantine::AssetManagement::UI
