#pragma once

#include <memory>
#include <typeinfo>

#include "foundation/assets/IAssetRequest.h"
#include "host/assets/AssetHandle.h"

namespace Corvantine::AssetManagement {

/// True when `object` is of the registered class `type`, or of one derived from it.
bool IsRegisteredAs(const Tracked& object, const std::type_info& type);

/// A request over one load of the built-in assets. Its `Completed` comes in a frame after the one that made
/// it, so that the maker can subscribe first. `AssetRequestOf<T>` gives it a type.
///
/// Completion, `Release()` and `Cancel()` each settle the request for good, and that ends the wait of its
/// tasks: a task never waits for a load that nobody wants any more.
class AssetRequest final : public IAssetRequest,
                           public Tracked,
                           public std::enable_shared_from_this<AssetRequest> {
public:
    /// With a `type`, an asset of another class reads as empty.
    static std::shared_ptr<AssetRequest> Create(AssetHandle<> handle, const std::type_info* type = nullptr);

    Ref<Tracked> asset() const override;
    float progress() const override { return handle_.progress(); }
    bool isDone() const override { return handle_.isDone(); }
    bool isCancelled() const override { return isCancelled_; }

    /// Gives the asset once the request is settled; empty when it was cancelled, or released before anything
    /// had loaded.
    Task<Ref<Tracked>> task() const override;

    /// Only a done request gives its handle back, and only once.
    void Release() override;
    void Cancel() override;

private:
    AssetRequest(AssetHandle<> handle, const std::type_info* type)
        : handle_(std::move(handle)), type_(type) {}

    static Task<Ref<Tracked>> AwaitSettled(std::shared_ptr<const AssetRequest> request);

    AssetHandle<> handle_;
    const std::type_info* type_;
    bool isCancelled_ = false;

    /// What the tasks wait for. Like the load's end, it is never undone.
    bool isSettled_ = false;
};

} // namespace Corvantine::AssetManagement
