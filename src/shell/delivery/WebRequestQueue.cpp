/*
 * Limits how many bundle downloads run at once, with a count of active ones and a queue of waiting
 * ones per host. A download that finishes starts the oldest waiting one, so the queue empties
 * itself without polling.
 */
#include "shell/delivery/WebRequestQueue.h"

#include <deque>

#include "host/core/HostLocal.h"

namespace Corvantine::AssetDelivery {
namespace {

struct Queue {
    std::deque<std::shared_ptr<WebRequestQueueOperation>> queued;
    int active = 0;
};

constinit HostLocal<Queue> queue;

} // namespace

std::shared_ptr<WebRequestQueueOperation> WebRequestQueue::QueueRequest(WebRequestQueueOperation::Send send) {
    auto operation = std::make_shared<WebRequestQueueOperation>(std::move(send));
    if (queue->active < MaxRequests) {
        Begin(operation);
    } else {
        queue->queued.push_back(operation);
    }
    return operation;
}

int WebRequestQueue::activeCount() {
    return queue->active;
}

int WebRequestQueue::queuedCount() {
    return static_cast<int>(queue->queued.size());
}

void WebRequestQueue::Begin(std::shared_ptr<WebRequestQueueOperation> operation) {
    ++queue->active;
    operation->result = operation->send_();
    operation->result->Then(Lifetime::Endless(), [](const Task<AssetBundle::Pointer>&) {
        // The slot is given up before the next download takes it, so a full queue goes from 500 to
        // 499 and back to 500, not past the limit.
        --queue->active;
        if (queue->queued.empty()) return;
        const std::shared_ptr<WebRequestQueueOperation> next = queue->queued.front();
        queue->queued.pop_front();
        Begin(next);
    });
    // An operation sent at once gets here before QueueRequest has returned it, when its OnComplete
    // is still empty. Callers therefore check isDone first and set OnComplete only for one that
    // waits.
    if (operation->OnComplete) operation->OnComplete(*operation->result);
}

} // namespace Corvantine::AssetDelivery
