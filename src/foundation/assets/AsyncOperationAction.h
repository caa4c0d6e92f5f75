#pragma once

#include <memory>

#include "host/assets/AssetHandle.h"
#include "host/core/Event.h"

namespace Corvantine::AssetManagement::UI {

class IAsyncOperationAction {
public:
    virtual ~IAsyncOperationAction() = default;

    Event<> Released;

    virtual void Release() = 0;
};

/// Holds one reference of a handle and gives it back once: when asked to, but not before the load has ended.
class AsyncOperationAction final : public IAsyncOperationAction {
public:
    /// The action lasts until its load has ended, whether or not anybody keeps it.
    static std::shared_ptr<AsyncOperationAction> Create(AssetHandle<> handle);

    /// Raised after `Create` has returned, unless the action was released first.
    Event<const AssetHandle<>&> Completed;

    bool isCompleted() const { return handle_.isDone(); }
    bool isReleased() const { return isReleased_; }

    void Release() override;

private:
    explicit AsyncOperationAction(AssetHandle<> handle) : handle_(std::move(handle)) {}

    static Task<> FollowLoad(std::shared_ptr<AsyncOperationAction> action);
    void ReleaseHandle();

    AssetHandle<> handle_;
    bool isReleased_ = false;
    bool holdsReference_ = true;
};

} // namespace Corvantine::AssetManagement::UI
