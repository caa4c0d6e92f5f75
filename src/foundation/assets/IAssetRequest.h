#pragma once

#include <functional>
#include <memory>

#include "foundation/Names.h"
#include "host/core/Event.h"
#include "host/core/Task.h"

namespace Corvantine::AssetManagement {

/// A load under way, which a routine or a task can `co_await`. It goes on even when nobody keeps it.
class IAssetRequest {
public:
    virtual ~IAssetRequest() = default;

    /// Raised once, unless the request was cancelled; never within the call that made the request.
    Event<IAssetRequest&> Completed;

    /// The asset, object or scene. Empty until the load has succeeded.
    virtual Ref<Tracked> asset() const = 0;

    /// From 0 to 1.
    virtual float progress() const = 0;
    virtual bool isDone() const = 0;
    virtual bool isCancelled() const = 0;

    /// It never fails: a failed load gives an empty result.
    virtual Task<Ref<Tracked>> task() const = 0;

    /// Lets the asset be unloaded. Before the request is done this releases nothing.
    virtual void Release() = 0;

    /// Silences `Completed`. The load goes on.
    virtual void Cancel() = 0;
};

/// A request together with the type of what it loads. Copies share the request, and `->` reaches the rest of
/// it.
template <class T>
class AssetRequestOf {
public:
    explicit AssetRequestOf(std::shared_ptr<IAssetRequest> request) : request_(std::move(request)) {}

    bool isDone() const { return request_->isDone(); }

    /// Also empty when the result is not a `T`.
    Ref<T> asset() const { return request_->asset().template As<T>(); }
    Task<Ref<T>> task() const { return Typed(request_->task()); }

    Subscription OnCompleted(Owner owner, std::function<void(Ref<T>)> handler) const {
        return request_->Completed.Subscribe(owner, [handler = std::move(handler)](IAssetRequest& request) {
            handler(request.asset().template As<T>());
        });
    }

    IAssetRequest* operator->() const { return request_.get(); }
    const std::shared_ptr<IAssetRequest>& untyped() const { return request_; }

private:
    static Task<Ref<T>> Typed(Task<Ref<Tracked>> loading) {
        const Ref<Tracked> loaded = co_await loading;
        co_return loaded.As<T>();
    }

    std::shared_ptr<IAssetRequest> request_;
};

} // namespace Corvantine::AssetManagement
