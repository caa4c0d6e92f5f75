#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "host/assets/bundles/AssetBundle.h"

namespace Corvantine::AssetDelivery {

/// A bundle download that waits for its turn. `Result` is set once it is sent.
class WebRequestQueueOperation {
public:
    using Send = std::function<Task<AssetBundle::Pointer>()>;

    explicit WebRequestQueueOperation(Send send) : send_(std::move(send)) {}

    bool isDone() const { return result.has_value(); }

    std::optional<Task<AssetBundle::Pointer>> result;

    /// Called once it is sent.
    std::function<void(const Task<AssetBundle::Pointer>&)> OnComplete;

private:
    friend class WebRequestQueue;

    Send send_;
};

/// Keeps at most `MaxRequests` bundle downloads running at once; the others wait, the oldest first.
class WebRequestQueue {
public:
    static constexpr int MaxRequests = 500;

    static std::shared_ptr<WebRequestQueueOperation> QueueRequest(WebRequestQueueOperation::Send send);

    static int activeCount();
    static int queuedCount();

private:
    static void Begin(std::shared_ptr<WebRequestQueueOperation> operation);
};

} // namespace Corvantine::AssetDelivery
