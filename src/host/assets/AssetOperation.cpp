/*
 * Carries one piece of library work to its handles: Follow stores the outcome and calls the
 * handlers, while WaitForCompletion pushes the work along for a blocked caller.
 */
#include "host/assets/AssetOperation.h"

#include <chrono>
#include <thread>

#include "host/core/Log.h"
#include "host/platform/HttpClient.h"
#include "host/platform/Platform.h"

void AssetOperation::Follow(const Task<AssetResult>& work) {
    work.Then(Lifetime::Endless(), [self = shared_from_this()](const Task<AssetResult>& ended) {
        self->failure = ended.failure();
        if (!self->failure) self->result = ended.TakeResult();
        // Set after the outcome, since isDone goes by it, and before the handlers, which may read
        // it.
        self->status = self->failure ? AssetStatus::Failed : AssetStatus::Succeeded;
        self->progress = nullptr;
        self->CallHandlers();
    });
}

void AssetOperation::OnCompleted(Owner owner, std::function<void()> handler) {
    handlers_.emplace_back(owner.lifetime, std::move(handler));
    if (isDone()) CallHandlersNextFrame(shared_from_this());
}

void AssetOperation::WaitForCompletion() {
    if (isDone()) return;
    isUrgent = true;
    TaskScheduler& tasks = TaskScheduler::Get();
    // Most need no more than this, and are then not held up by a save that is being written.
    tasks.Update();
    HttpClient* const http = Platform::Get().http.get();
    while (!isDone()) {
        tasks.FinishBackgroundWork();
        // With no request in flight, nothing in this loop can bring the operation further, so it
        // returns unfinished rather than spin forever.
        if (isDone() || !http || !http->hasRequestsInFlight()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http->Update();
    }
}

Task<> AssetOperation::CallHandlersNextFrame(std::shared_ptr<AssetOperation> operation) {
    co_await NextFrame();
    operation->CallHandlers();
}

void AssetOperation::CallHandlers() {
    // The list is emptied first, so each handler is called at most once, and one added meanwhile
    // waits for the next frame.
    for (const auto& [owner, handler] : std::exchange(handlers_, {})) {
        if (owner.isAlive()) Log::Guarded("Asset completion", handler);
    }
}
